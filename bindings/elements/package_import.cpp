/*
 * Describes PackageImport as a DirectedRelationship from a namespace to a package, with its own
 * visibility.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<PackageImport>() {
    // Both ends are required and are supplied by the second constructor, importing namespace
    // first.
    static const MetaclassBinding binding =
        Bind<PackageImport, Extends<DirectedRelationship>>()
            .propertyIdLine(860)
            .constructor<>()
            .constructor<Namespace, Package>("importingNamespace", "importedPackage")
            .property<VisibilityKind>(1, "visibility", one)
            .property<Namespace>(2, "importingNamespace", one)
            .property<Package>(3, "importedPackage", one);
    return binding;
}

} // namespace umlmm::hb
