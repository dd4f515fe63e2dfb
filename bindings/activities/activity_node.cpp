/*
 * Binds ActivityNode, the common base of control and object nodes.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ActivityNode>() {
    // outgoing and incoming are the reverse of source and target on ActivityEdge: an edge from A
    // to B is outgoing for A, incoming for B.
    static const MetaclassBinding binding =
        Bind<ActivityNode, Extends<RedefinableElement>>()
            .propertyIdLine(1184)
            .property<ActivityEdge>(1, "outgoing", many)
            .property<ActivityEdge>(2, "incoming", many)
            .property<ActivityNode>(3, "redefinedNode", many)
            .property<Activity>(4, "activity", optional)
            .property<ActivityGroup>(5, "inGroup", many, readOnly);
    return binding;
}

} // namespace umlmm::hb
