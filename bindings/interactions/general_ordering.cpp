/*
 * Describes GeneralOrdering, which puts one occurrence before another.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<GeneralOrdering>() {
    // Both arguments have the same type, so swapping them compiles but reverses the ordering:
    // before comes first, after second.
    static const MetaclassBinding binding =
        Bind<GeneralOrdering, Extends<NamedElement>>()
            .propertyIdLine(996)
            .constructor<>()
            .constructor<OccurrenceSpecification, OccurrenceSpecification>("before", "after")
            .property<OccurrenceSpecification>(1, "before", one)
            .property<OccurrenceSpecification>(2, "after", one);
    return binding;
}

} // namespace umlmm::hb
