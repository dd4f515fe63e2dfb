/*
 * Binds TimeEvent beneath Event with a time expression and a flag for relative time.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<TimeEvent>() {
    // The one-argument constructor covers "when" alone, so isRelative has to be set separately if
    // its initial value does not fit.
    static const MetaclassBinding binding = Bind<TimeEvent, Extends<Event>>()
                                                .propertyIdLine(1007)
                                                .constructor<>()
                                                .constructor<ValueSpecification>("when")
                                                .property<Boolean>(1, "isRelative", one)
                                                .property<ValueSpecification>(2, "when", one);
    return binding;
}

} // namespace umlmm::hb
