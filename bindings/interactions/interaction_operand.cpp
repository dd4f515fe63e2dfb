/*
 * Binds InteractionOperand as both an InteractionFragment and a Namespace, with an optional guard.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<InteractionOperand>() {
    // Its fragment collection is the counterpart of enclosingOperand in InteractionFragment.
    static const MetaclassBinding binding =
        Bind<InteractionOperand, Extends<InteractionFragment, Namespace>>()
            .nullHandleLine(93)
            .propertyIdLine(1356)
            .constructor<>()
            .property<InteractionConstraint>(1, "guard", optional)
            .property<InteractionFragment>(2, "fragment", many);
    return binding;
}

} // namespace umlmm::hb
