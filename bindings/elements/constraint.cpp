/*
 * Defines Constraint as a PackageableElement built either empty or from its specification.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Constraint>() {
    // The second constructor supplies property 2, the only one here that has multiplicity one.
    static const MetaclassBinding binding =
        Bind<Constraint, Extends<PackageableElement>>()
            .propertyIdLine(1033)
            .constructor<>()
            .constructor<ValueSpecification>("specification")
            .property<Element>(1, "constrainedElement", many)
            .property<ValueSpecification>(2, "specification", one)
            .property<Namespace>(3, "context", optional);
    return binding;
}

} // namespace umlmm::hb
