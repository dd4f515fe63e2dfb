/*
 * Binds ReadStructuralFeatureAction, adding a result pin to what StructuralFeatureAction declares.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ReadStructuralFeatureAction>() {
    // structuralFeature and object are constructor arguments whose property rows sit in the base
    // table, so names must agree across both.
    static const MetaclassBinding binding =
        Bind<ReadStructuralFeatureAction, Extends<StructuralFeatureAction>>()
            .propertyIdLine(1381)
            .constructor<>()
            .constructor<OutputPin, StructuralFeature, InputPin>("result", "structuralFeature",
                                                                 "object")
            .property<OutputPin>(1, "result", one);
    return binding;
}

} // namespace umlmm::hb
