/*
 * Binds ObjectFlow with the same constructors as ControlFlow; both arguments are ActivityNode, so
 * order alone separates source from target.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ObjectFlow>() {
    static const MetaclassBinding binding =
        Bind<ObjectFlow, Extends<ActivityEdge>>()
            .constructor<>()
            .constructor<ActivityNode, ActivityNode>("source", "target");
    return binding;
}

} // namespace umlmm::hb
