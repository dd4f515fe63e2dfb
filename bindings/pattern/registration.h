#pragma once

#include "bindings/pattern/binding.h"

namespace umlmm::hb {

/// The eleven classes of a metaclass. Without a package, nothing is registered.
void registerMetaclass(BindingAccessor binding, xobj::ZAZPackage* package);

template <IsElement M>
void registerClassInfos(xobj::ZAZPackage* package) {
    registerMetaclass(&bindingOf<M>, package);
}

} // namespace umlmm::hb
