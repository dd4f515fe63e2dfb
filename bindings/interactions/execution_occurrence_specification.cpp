/*
 * Ties an OccurrenceSpecification to a required execution to describe
 * ExecutionOccurrenceSpecification.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ExecutionOccurrenceSpecification>() {
    // The constructor takes an ExecutionEvent where the base takes an Event, and event is
    // redefined to match. The order differs as well: in the base, covered comes first.
    static const MetaclassBinding binding =
        Bind<ExecutionOccurrenceSpecification, Extends<OccurrenceSpecification>>()
            .propertyIdLine(1214)
            .constructor<>()
            .constructor<ExecutionSpecification, ExecutionEvent, Lifeline>("execution", "event",
                                                                           "covered")
            .property<ExecutionSpecification>(1, "execution", one)
            .redefinition<OccurrenceSpecification>(2, "event");
    return binding;
}

} // namespace umlmm::hb
