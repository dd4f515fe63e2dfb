/*
 * Describes MultiplicityElement, which gives bounds in two forms: upper and lower as plain
 * numbers, upperValue and lowerValue as ValueSpecification elements. It declares no constructor;
 * subclasses such as Parameter do.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<MultiplicityElement>() {
    // The query "is" has a single text, "lowerbound, upperbound", for its two arguments;
    // argumentName splits it at the comma and space, so position 2 gives upperbound.
    static const MetaclassBinding binding =
        Bind<MultiplicityElement, Extends<Element>>()
            .nullHandleLine(92)
            .propertyIdLine(1042)
            .property<Boolean>(1, "isOrdered", one)
            .property<Boolean>(2, "isUnique", one)
            .property<UnlimitedNatural>(3, "upper", optional)
            .property<Integer>(4, "lower", optional)
            .property<ValueSpecification>(5, "upperValue", optional)
            .property<ValueSpecification>(6, "lowerValue", optional)
            .query<queries::isMultivalued>("isMultivalued")
            .query<queries::includesCardinality>("includesCardinality", "C")
            .query<queries::includesMultiplicity>("includesMultiplicity", "M")
            .query<queries::lowerBound>("lowerBound")
            .query<queries::upperBound>("upperBound")
            .query<queries::compatibleWith>("compatibleWith", "other")
            .query<queries::is>("is", "lowerbound, upperbound");
    return binding;
}

} // namespace umlmm::hb
