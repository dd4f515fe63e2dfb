/*
 * Places a Lifeline in one interaction and lets it represent a connectable element.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Lifeline>() {
    // The interaction is the only property with multiplicity one, and the second constructor
    // supplies it. coveredBy is the counterpart of covered in InteractionFragment.
    static const MetaclassBinding binding =
        Bind<Lifeline, Extends<NamedElement>>()
            .propertyIdLine(1130)
            .constructor<>()
            .constructor<Interaction>("interaction")
            .property<PartDecomposition>(1, "decomposedAs", optional)
            .property<InteractionFragment>(2, "coveredBy", many)
            .property<ConnectableElement>(3, "represents", optional)
            .property<Interaction>(4, "interaction", one)
            .property<ValueSpecification>(5, "selector", optional);
    return binding;
}

} // namespace umlmm::hb
