/*
 * Binds Trigger beneath NamedElement and links it to one Event.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Trigger>() {
    // The argument is typed as the base Event, so a subtype such as TimeEvent fits as well.
    static const MetaclassBinding binding = Bind<Trigger, Extends<NamedElement>>()
                                                .propertyIdLine(966)
                                                .constructor<>()
                                                .constructor<Event>("event")
                                                .property<Event>(1, "event", one);
    return binding;
}

} // namespace umlmm::hb
