/*
 * Declares the binding of DestroyObjectAction directly on top of Action, with two Boolean
 * properties and the InputPin target.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<DestroyObjectAction>() {
    // Only target can be passed on construction, although it is listed last; the two Booleans
    // appear in no constructor.
    static const MetaclassBinding binding = Bind<DestroyObjectAction, Extends<Action>>()
                                                .propertyIdLine(1370)
                                                .constructor<>()
                                                .constructor<InputPin>("target")
                                                .property<Boolean>(1, "isDestroyLinks", one)
                                                .property<Boolean>(2, "isDestroyOwnedObjects", one)
                                                .property<InputPin>(3, "target", one);
    return binding;
}

} // namespace umlmm::hb
