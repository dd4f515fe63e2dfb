/*
 * Declares the binding of ClearStructuralFeatureAction, which adds constructors but no property to
 * StructuralFeatureAction.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ClearStructuralFeatureAction>() {
    // With no property listed, it sets no propertyIdLine either.
    static const MetaclassBinding binding =
        Bind<ClearStructuralFeatureAction, Extends<StructuralFeatureAction>>()
            .constructor<>()
            .constructor<StructuralFeature, InputPin>("structuralFeature", "object");
    return binding;
}

} // namespace umlmm::hb
