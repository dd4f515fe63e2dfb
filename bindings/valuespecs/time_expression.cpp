/*
 * Describes TimeExpression, a ValueSpecification with an optional expr and many observations, in
 * the same shape as Duration. TimeInterval's constructor takes two of these as its bounds.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<TimeExpression>() {
    static const MetaclassBinding binding = Bind<TimeExpression, Extends<ValueSpecification>>()
                                                .propertyIdLine(1159)
                                                .constructor<>()
                                                .property<ValueSpecification>(1, "expr", optional)
                                                .property<Observation>(2, "observation", many);
    return binding;
}

} // namespace umlmm::hb
