/*
 * Joins MessageEnd and OccurrenceSpecification into MessageOccurrenceSpecification without
 * properties of its own; covered and event come from the second base.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<MessageOccurrenceSpecification>() {
    static const MetaclassBinding binding =
        Bind<MessageOccurrenceSpecification, Extends<MessageEnd, OccurrenceSpecification>>()
            .nullHandleLine(93)
            .constructor<>()
            .constructor<Lifeline, Event>("covered", "event");
    return binding;
}

} // namespace umlmm::hb
