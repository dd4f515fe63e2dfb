/*
 * Joins ObjectNode and MultiplicityElement into Pin, the base of InputPin and OutputPin.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Pin>() {
    static const MetaclassBinding binding =
        Bind<Pin, Extends<ObjectNode, MultiplicityElement>>().nullHandleLine(94).constructor<>();
    return binding;
}

} // namespace umlmm::hb
