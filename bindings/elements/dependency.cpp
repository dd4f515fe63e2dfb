/*
 * Binds Dependency as both a DirectedRelationship and a PackageableElement, adding supplier and
 * client collections.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Dependency>() {
    // The client side is the counterpart of clientDependency in NamedElement.
    static const MetaclassBinding binding =
        Bind<Dependency, Extends<DirectedRelationship, PackageableElement>>()
            .nullHandleLine(93)
            .propertyIdLine(1061)
            .constructor<>()
            .property<NamedElement>(1, "supplier", many)
            .property<NamedElement>(2, "client", many);
    return binding;
}

} // namespace umlmm::hb
