/*
 * Binds RemoveStructuralFeatureValueAction, adding a Boolean and an optional pin to the inherited
 * write properties.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<RemoveStructuralFeatureValueAction>() {
    // value and object are both InputPin, so their types cannot reveal a swap; the order is value,
    // structuralFeature, object.
    static const MetaclassBinding binding =
        Bind<RemoveStructuralFeatureValueAction, Extends<WriteStructuralFeatureAction>>()
            .propertyIdLine(1468)
            .constructor<>()
            .constructor<InputPin, StructuralFeature, InputPin>("value", "structuralFeature",
                                                                "object")
            .property<Boolean>(1, "isRemoveDuplicates", one)
            .property<InputPin>(2, "removeAt", optional);
    return binding;
}

} // namespace umlmm::hb
