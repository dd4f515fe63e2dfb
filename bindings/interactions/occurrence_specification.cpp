/*
 * Describes OccurrenceSpecification, an InteractionFragment with a required event and links to
 * orderings.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<OccurrenceSpecification>() {
    // The base has covered as a collection; it is redefined here, and the second constructor takes
    // a single Lifeline for it.
    static const MetaclassBinding binding =
        Bind<OccurrenceSpecification, Extends<InteractionFragment>>()
            .propertyIdLine(1170)
            .constructor<>()
            .constructor<Lifeline, Event>("covered", "event")
            .redefinition<InteractionFragment>(1, "covered")
            .property<GeneralOrdering>(2, "toAfter", many)
            .property<GeneralOrdering>(3, "toBefore", many)
            .property<Event>(4, "event", one);
    return binding;
}

} // namespace umlmm::hb
