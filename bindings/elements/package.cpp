/*
 * Makes Package at once a PackageableElement and a Namespace, so packages can nest and hold
 * members.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Package>() {
    // Failure locations name the header MPackage, because refuseNullHandle and metaPropertyById
    // build their paths from this setting. URI has multiplicity one, not optional.
    static const MetaclassBinding binding =
        Bind<Package, Extends<PackageableElement, Namespace>>()
            .header("MPackage")
            .nullHandleLine(94)
            .propertyIdLine(1340)
            .constructor<>()
            .property<String>(1, "URI", one)
            .property<PackageableElement>(2, "packagedElement", many)
            .property<Type>(3, "ownedType", many)
            .property<Package>(4, "nestedPackage", many)
            .property<Package>(5, "nestingPackage", optional)
            .property<ProfileApplication>(6, "profileApplication", many)
            .query<queries::mustBeOwned>("mustBeOwned")
            .query<queries::visibleMembers>("visibleMembers")
            .query<queries::makesVisible>("makesVisible", "el");
    return binding;
}

} // namespace umlmm::hb
