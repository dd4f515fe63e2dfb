/*
 * Gives MessageEnd an optional message; Gate and MessageOccurrenceSpecification extend it and
 * declare constructors.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<MessageEnd>() {
    static const MetaclassBinding binding =
        Bind<MessageEnd, Extends<NamedElement>>().propertyIdLine(980).property<Message>(
            1, "message", optional);
    return binding;
}

} // namespace umlmm::hb
