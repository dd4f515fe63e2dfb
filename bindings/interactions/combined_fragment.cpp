/*
 * Builds CombinedFragment from an operator, its operands and gates, on top of InteractionFragment.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<CombinedFragment>() {
    // Operands are fragments too, so combined fragments can nest through them.
    static const MetaclassBinding binding =
        Bind<CombinedFragment, Extends<InteractionFragment>>()
            .propertyIdLine(1159)
            .constructor<>()
            .property<InteractionOperatorKind>(1, "interactionOperator", one)
            .property<InteractionOperand>(2, "operand", many)
            .property<Gate>(3, "cfragmentGate", many);
    return binding;
}

} // namespace umlmm::hb
