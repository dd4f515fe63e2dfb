/*
 * Describes Duration, a ValueSpecification with an optional expr and many observations;
 * TimeExpression declares the same two properties under the same numbers.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Duration>() {
    static const MetaclassBinding binding = Bind<Duration, Extends<ValueSpecification>>()
                                                .propertyIdLine(1159)
                                                .constructor<>()
                                                .property<ValueSpecification>(1, "expr", optional)
                                                .property<Observation>(2, "observation", many);
    return binding;
}

} // namespace umlmm::hb
