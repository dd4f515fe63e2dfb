/*
 * Describes InteractionFragment, which may sit in an operand or directly in an interaction; both
 * links are optional.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<InteractionFragment>() {
    // OccurrenceSpecification and StateInvariant redefine covered, which is a collection here.
    static const MetaclassBinding binding =
        Bind<InteractionFragment, Extends<NamedElement>>()
            .propertyIdLine(1073)
            .property<InteractionOperand>(1, "enclosingOperand", optional)
            .property<Lifeline>(2, "covered", many)
            .property<GeneralOrdering>(3, "generalOrdering", many)
            .property<Interaction>(4, "enclosingInteraction", optional);
    return binding;
}

} // namespace umlmm::hb
