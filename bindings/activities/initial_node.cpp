/*
 * Binds InitialNode as a ControlNode that can be default constructed and adds no properties.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<InitialNode>() {
    static const MetaclassBinding binding =
        Bind<InitialNode, Extends<ControlNode>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
