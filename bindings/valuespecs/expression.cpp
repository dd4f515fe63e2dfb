/*
 * Describes Expression, a ValueSpecification with an optional symbol and many operands. The
 * operands are ValueSpecifications too, so one Expression can be nested in another.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Expression>() {
    static const MetaclassBinding binding = Bind<Expression, Extends<ValueSpecification>>()
                                                .propertyIdLine(1158)
                                                .constructor<>()
                                                .property<String>(1, "symbol", optional)
                                                .property<ValueSpecification>(2, "operand", many);
    return binding;
}

} // namespace umlmm::hb
