/*
 * Describes DurationObservation, whose event and firstEvent are both many-valued, unlike
 * TimeObservation's single ones. No constructor takes the events, so they are added after
 * creation.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<DurationObservation>() {
    static const MetaclassBinding binding = Bind<DurationObservation, Extends<Observation>>()
                                                .propertyIdLine(990)
                                                .constructor<>()
                                                .property<NamedElement>(1, "event", many)
                                                .property<Boolean>(2, "firstEvent", many);
    return binding;
}

} // namespace umlmm::hb
