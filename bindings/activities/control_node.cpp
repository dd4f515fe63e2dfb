/*
 * Places ControlNode beneath ActivityNode as a base with no constructor registered.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ControlNode>() {
    static const MetaclassBinding binding = Bind<ControlNode, Extends<ActivityNode>>();
    return binding;
}

} // namespace umlmm::hb
