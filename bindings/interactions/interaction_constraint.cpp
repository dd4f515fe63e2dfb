/*
 * Extends Constraint into InteractionConstraint with optional minint and maxint bounds.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<InteractionConstraint>() {
    // The second constructor takes the inherited specification; the two bounds are not among its
    // arguments.
    static const MetaclassBinding binding =
        Bind<InteractionConstraint, Extends<Constraint>>()
            .propertyIdLine(1134)
            .constructor<>()
            .constructor<ValueSpecification>("specification")
            .property<ValueSpecification>(1, "minint", optional)
            .property<ValueSpecification>(2, "maxint", optional);
    return binding;
}

} // namespace umlmm::hb
