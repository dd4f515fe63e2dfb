/*
 * Describes InteractionUse, a fragment that refers to another interaction and carries gates and
 * arguments for it.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<InteractionUse>() {
    // The required refersTo is the second constructor's one argument. The argument collection is
    // typed as Action, whereas that of Message is typed as ValueSpecification.
    static const MetaclassBinding binding = Bind<InteractionUse, Extends<InteractionFragment>>()
                                                .propertyIdLine(1159)
                                                .constructor<>()
                                                .constructor<Interaction>("refersTo")
                                                .property<Interaction>(1, "refersTo", one)
                                                .property<Gate>(2, "actualGate", many)
                                                .property<Action>(3, "argument", many);
    return binding;
}

} // namespace umlmm::hb
