/*
 * Binds Activity beneath Behavior and exposes its edges, nodes and groups as multi-valued
 * properties.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Activity>() {
    // These collections are the far side of "activity" on ActivityEdge and ActivityNode and of
    // "inActivity" on ActivityGroup, so a change of type here concerns those tables too.
    static const MetaclassBinding binding = Bind<Activity, Extends<Behavior>>()
                                                .propertyIdLine(2366)
                                                .constructor<>()
                                                .property<Boolean>(1, "isReadOnly", one)
                                                .property<ActivityEdge>(2, "edge", many)
                                                .property<ActivityNode>(3, "node", many)
                                                .property<ActivityGroup>(4, "group", many);
    return binding;
}

} // namespace umlmm::hb
