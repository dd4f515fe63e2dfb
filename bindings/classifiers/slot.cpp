/*
 * Lets a Slot be constructed either empty or with its two required references.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Slot>() {
    // The names given to the second constructor match properties 1 and 2, the two with
    // multiplicity one.
    static const MetaclassBinding binding =
        Bind<Slot, Extends<Element>>()
            .propertyIdLine(768)
            .constructor<>()
            .constructor<InstanceSpecification, StructuralFeature>("owningInstance",
                                                                   "definingFeature")
            .property<InstanceSpecification>(1, "owningInstance", one)
            .property<StructuralFeature>(2, "definingFeature", one)
            .property<ValueSpecification>(3, "value", many);
    return binding;
}

} // namespace umlmm::hb
