/*
 * Makes Interaction both a Behavior and an InteractionFragment, so one interaction can also stand
 * among the fragments of another.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Interaction>() {
    // All five properties are collections; ids above 5 are refused.
    static const MetaclassBinding binding =
        Bind<Interaction, Extends<Behavior, InteractionFragment>>()
            .nullHandleLine(93)
            .propertyIdLine(2528)
            .constructor<>()
            .property<Gate>(1, "formalGate", many)
            .property<Lifeline>(2, "lifeline", many)
            .property<Message>(3, "message", many)
            .property<InteractionFragment>(4, "fragment", many)
            .property<Action>(5, "action", many);
    return binding;
}

} // namespace umlmm::hb
