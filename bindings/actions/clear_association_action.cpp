/*
 * Declares the binding of ClearAssociationAction directly on top of Action, with two single-valued
 * properties.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ClearAssociationAction>() {
    // In the constructor, InputPin pairs with object and Association with association, by
    // position.
    static const MetaclassBinding binding =
        Bind<ClearAssociationAction, Extends<Action>>()
            .propertyIdLine(1341)
            .constructor<>()
            .constructor<InputPin, Association>("object", "association")
            .property<InputPin>(1, "object", one)
            .property<Association>(2, "association", one);
    return binding;
}

} // namespace umlmm::hb
