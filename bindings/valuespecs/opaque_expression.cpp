/*
 * Describes OpaqueExpression, a ValueSpecification that keeps body and language as two separate
 * many-valued String properties. The result parameter is read-only, while behavior is not. Its
 * four queries are additions, not repeats of those that ValueSpecification lists.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<OpaqueExpression>() {
    static const MetaclassBinding binding =
        Bind<OpaqueExpression, Extends<ValueSpecification>>()
            .nullHandleLine(93)
            .propertyIdLine(1274)
            .constructor<>()
            .property<String>(1, "body", many)
            .property<String>(2, "language", many)
            .property<Parameter>(3, "result", optional, readOnly)
            .property<Behavior>(4, "behavior", optional)
            .query<queries::value>("value")
            .query<queries::isIntegral>("isIntegral")
            .query<queries::isPositive>("isPositive")
            .query<queries::isNonNegative>("isNonNegative");
    return binding;
}

} // namespace umlmm::hb
