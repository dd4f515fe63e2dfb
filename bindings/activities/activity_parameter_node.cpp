/*
 * Binds ActivityParameterNode beneath ObjectNode and ties it to one Parameter.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ActivityParameterNode>() {
    // "parameter" appears as both constructor argument and property name; the two strings have to
    // stay equal for callers to see one name.
    static const MetaclassBinding binding = Bind<ActivityParameterNode, Extends<ObjectNode>>()
                                                .propertyIdLine(1300)
                                                .constructor<>()
                                                .constructor<Parameter>("parameter")
                                                .property<Parameter>(1, "parameter", one);
    return binding;
}

} // namespace umlmm::hb
