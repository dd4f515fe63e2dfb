/*
 * Joins ActivityNode and TypedElement into ObjectNode, adding no constructor or properties of its
 * own.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ObjectNode>() {
    static const MetaclassBinding binding =
        Bind<ObjectNode, Extends<ActivityNode, TypedElement>>().nullHandleLine(93);
    return binding;
}

} // namespace umlmm::hb
