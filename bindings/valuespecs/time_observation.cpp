/*
 * Describes TimeObservation, an Observation of one NamedElement, which can be given to the
 * constructor or set later. Both event and firstEvent have multiplicity one, where
 * DurationObservation has many.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<TimeObservation>() {
    static const MetaclassBinding binding = Bind<TimeObservation, Extends<Observation>>()
                                                .propertyIdLine(1006)
                                                .constructor<>()
                                                .constructor<NamedElement>("event")
                                                .property<NamedElement>(1, "event", one)
                                                .property<Boolean>(2, "firstEvent", one);
    return binding;
}

} // namespace umlmm::hb
