/*
 * Binds WriteStructuralFeatureAction, adding the value pin its subtypes share.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<WriteStructuralFeatureAction>() {
    // With no constructor registered, the type serves as a base for concrete actions.
    static const MetaclassBinding binding =
        Bind<WriteStructuralFeatureAction, Extends<StructuralFeatureAction>>()
            .propertyIdLine(1379)
            .property<InputPin>(1, "value", one);
    return binding;
}

} // namespace umlmm::hb
