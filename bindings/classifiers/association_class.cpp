/*
 * Joins Class and Association into AssociationClass.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<AssociationClass>() {
    // No property rows are added, since both bases bring theirs; the one extra member is the
    // allConnections query, which takes no arguments.
    static const MetaclassBinding binding = Bind<AssociationClass, Extends<Class, Association>>()
                                                .nullHandleLine(93)
                                                .constructor<>()
                                                .query<queries::allConnections>("allConnections");
    return binding;
}

} // namespace umlmm::hb
