/*
 * Binds StructuralFeatureAction as a base for the read and write actions.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<StructuralFeatureAction>() {
    // No constructor is registered; subtypes name these two properties in their own constructors.
    static const MetaclassBinding binding =
        Bind<StructuralFeatureAction, Extends<Action>>()
            .propertyIdLine(1339)
            .property<StructuralFeature>(1, "structuralFeature", one)
            .property<InputPin>(2, "object", one);
    return binding;
}

} // namespace umlmm::hb
