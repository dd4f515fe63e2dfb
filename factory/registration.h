#pragma once

#include "platform/host/infos.h"
#include "platform/umlmm/factory.h"

#include <concepts>

namespace umlmm::hb {

/// "Factory" and "ImmutableFactory". Without a package they become global classes.
template <std::same_as<Factory> T>
void registerClassInfos(xobj::ZAZPackage* package);

} // namespace umlmm::hb
