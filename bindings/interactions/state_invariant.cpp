/*
 * Binds StateInvariant, an InteractionFragment that places a required constraint on a lifeline.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<StateInvariant>() {
    // covered is redefined here too, and the constructor takes one Lifeline for it after the
    // constraint.
    static const MetaclassBinding binding =
        Bind<StateInvariant, Extends<InteractionFragment>>()
            .propertyIdLine(1126)
            .constructor<>()
            .constructor<Constraint, Lifeline>("invariant", "covered")
            .property<Constraint>(1, "invariant", one)
            .redefinition<InteractionFragment>(2, "covered");
    return binding;
}

} // namespace umlmm::hb
