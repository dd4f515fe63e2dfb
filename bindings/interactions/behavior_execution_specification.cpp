/*
 * Adds an optional behavior to ExecutionSpecification for BehaviorExecutionSpecification.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<BehaviorExecutionSpecification>() {
    // The behavior is absent from the second constructor, which takes the inherited start and
    // finish in that order.
    static const MetaclassBinding binding =
        Bind<BehaviorExecutionSpecification, Extends<ExecutionSpecification>>()
            .propertyIdLine(1201)
            .constructor<>()
            .constructor<OccurrenceSpecification, OccurrenceSpecification>("start", "finish")
            .property<Behavior>(1, "behavior", optional);
    return binding;
}

} // namespace umlmm::hb
