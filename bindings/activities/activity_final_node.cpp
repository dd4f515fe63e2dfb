/*
 * Binds ActivityFinalNode as a ControlNode that can be default constructed and adds no properties.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ActivityFinalNode>() {
    static const MetaclassBinding binding =
        Bind<ActivityFinalNode, Extends<ControlNode>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
