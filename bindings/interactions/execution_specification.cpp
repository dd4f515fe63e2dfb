/*
 * Bounds an InteractionFragment by two required occurrences, start and finish.
 * ExecutionSpecification declares no constructor; its subclasses here do.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ExecutionSpecification>() {
    static const MetaclassBinding binding =
        Bind<ExecutionSpecification, Extends<InteractionFragment>>()
            .propertyIdLine(1142)
            .property<OccurrenceSpecification>(1, "start", one)
            .property<OccurrenceSpecification>(2, "finish", one);
    return binding;
}

} // namespace umlmm::hb
