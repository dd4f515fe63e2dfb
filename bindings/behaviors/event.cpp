/*
 * Places Event beneath PackageableElement as a base without registered constructors.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Event>() {
    static const MetaclassBinding binding = Bind<Event, Extends<PackageableElement>>();
    return binding;
}

} // namespace umlmm::hb
