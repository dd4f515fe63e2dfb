/*
 * Ties an ExecutionSpecification to a required action to describe ActionExecutionSpecification.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ActionExecutionSpecification>() {
    // Only action is declared here; start and finish in the second constructor are properties of
    // the base.
    static const MetaclassBinding binding =
        Bind<ActionExecutionSpecification, Extends<ExecutionSpecification>>()
            .propertyIdLine(1185)
            .constructor<>()
            .constructor<Action, OccurrenceSpecification, OccurrenceSpecification>(
                "action", "start", "finish")
            .property<Action>(1, "action", one);
    return binding;
}

} // namespace umlmm::hb
