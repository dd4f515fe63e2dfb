/*
 * Binds Namespace, whose imports and owned rules are plain collections, while the three member
 * collections are readOnly.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Namespace>() {
    // takingNull stands right after the query it applies to and is therefore written twice:
    // checkNullArgument lets a null through for importMembers and excludeCollisions, but fails for
    // a null element in getNamesOfMember.
    static const MetaclassBinding binding =
        Bind<Namespace, Extends<NamedElement>>()
            .nullHandleLine(92)
            .propertyIdLine(1130)
            .property<ElementImport>(1, "elementImport", many)
            .property<PackageImport>(2, "packageImport", many)
            .property<Constraint>(3, "ownedRule", many)
            .property<NamedElement>(4, "ownedMember", many, readOnly)
            .property<NamedElement>(5, "member", many, readOnly)
            .property<PackageableElement>(6, "importedMember", many, readOnly)
            .query<queries::getNamesOfMember>("getNamesOfMember", "element")
            .query<queries::membersAreDistinguishable>("membersAreDistinguishable")
            .query<queries::importMembers>("importMembers", "imps")
            .takingNull()
            .query<queries::excludeCollisions>("excludeCollisions", "imps")
            .takingNull();
    return binding;
}

} // namespace umlmm::hb
