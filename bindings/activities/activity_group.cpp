/*
 * Binds ActivityGroup beneath Element, with no constructor registered.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ActivityGroup>() {
    // Contained edges, contained nodes and both directions of group nesting are readOnly;
    // inActivity is the one row left writable, and it may be empty.
    static const MetaclassBinding binding =
        Bind<ActivityGroup, Extends<Element>>()
            .propertyIdLine(826)
            .property<ActivityEdge>(1, "containedEdge", many, readOnly)
            .property<ActivityNode>(2, "containedNode", many, readOnly)
            .property<Activity>(3, "inActivity", optional)
            .property<ActivityGroup>(4, "subgroup", many, readOnly)
            .property<ActivityGroup>(5, "superGroup", optional, readOnly);
    return binding;
}

} // namespace umlmm::hb
