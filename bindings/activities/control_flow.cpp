/*
 * Binds ControlFlow, which adds no properties; its two-node constructor fills the source and
 * target declared by ActivityEdge.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ControlFlow>() {
    static const MetaclassBinding binding =
        Bind<ControlFlow, Extends<ActivityEdge>>()
            .constructor<>()
            .constructor<ActivityNode, ActivityNode>("source", "target");
    return binding;
}

} // namespace umlmm::hb
