/*
 * Binds OutputPin as a default-constructible Pin that adds no properties.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<OutputPin>() {
    static const MetaclassBinding binding = Bind<OutputPin, Extends<Pin>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
