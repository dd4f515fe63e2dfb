/*
 * Gives NamedElement its name and visibility, both optional. The qualifiedName and namespace
 * properties are marked readOnly, unlike clientDependency.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<NamedElement>() {
    // The text "n, ns" names both arguments of isDistinguishableFrom in order, so
    // checkNullArgument reports a null first argument as argument 1 (n).
    static const MetaclassBinding binding =
        Bind<NamedElement, Extends<Element>>()
            .nullHandleLine(92)
            .propertyIdLine(925)
            .property<String>(1, "name", optional)
            .property<VisibilityKind>(2, "visibility", optional)
            .property<String>(3, "qualifiedName", optional, readOnly)
            .property<Namespace>(4, "namespace", optional, readOnly)
            .property<Dependency>(5, "clientDependency", many)
            .query<queries::allNamespaces>("allNamespaces")
            .query<queries::isDistinguishableFrom>("isDistinguishableFrom", "n, ns")
            .query<queries::separator>("separator")
            .query<queries::allOwningPackages>("allOwningPackages");
    return binding;
}

} // namespace umlmm::hb
