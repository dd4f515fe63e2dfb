/*
 * Binds ActivityEdge, the base that ControlFlow and ObjectFlow extend.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ActivityEdge>() {
    // source and target are required, while activity may be absent. inGroup is readOnly, so this
    // table offers no way to assign it.
    static const MetaclassBinding binding =
        Bind<ActivityEdge, Extends<RedefinableElement>>()
            .propertyIdLine(1200)
            .property<Activity>(1, "activity", optional)
            .property<ActivityNode>(2, "source", one)
            .property<ActivityNode>(3, "target", one)
            .property<ActivityGroup>(4, "inGroup", many, readOnly)
            .property<ActivityEdge>(5, "redefinedEdge", many);
    return binding;
}

} // namespace umlmm::hb
