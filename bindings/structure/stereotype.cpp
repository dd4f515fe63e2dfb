/*
 * Describes Stereotype, a default-constructible Class whose one added property is the many-valued
 * icon.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Stereotype>() {
    static const MetaclassBinding binding =
        Bind<Stereotype, Extends<Class>>().propertyIdLine(2085).constructor<>().property<Image>(
            1, "icon", many);
    return binding;
}

} // namespace umlmm::hb
