/*
 * Declares the binding of AddStructuralFeatureValueAction, which adds a Boolean and an optional
 * InputPin to WriteStructuralFeatureAction.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<AddStructuralFeatureValueAction>() {
    // Constructor names pair with the types by position. Both value and object are InputPins, so
    // swapping them would still compile.
    static const MetaclassBinding binding =
        Bind<AddStructuralFeatureValueAction, Extends<WriteStructuralFeatureAction>>()
            .propertyIdLine(1468)
            .constructor<>()
            .constructor<InputPin, StructuralFeature, InputPin>("value", "structuralFeature",
                                                                "object")
            .property<Boolean>(1, "isReplaceAll", one)
            .property<InputPin>(2, "insertAt", optional);
    return binding;
}

} // namespace umlmm::hb
