/*
 * Binds SendObjectAction beneath InvocationAction with two required pins.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<SendObjectAction>() {
    // The redefining entry stays right behind request, the property that takes the place of the
    // inherited argument.
    static const MetaclassBinding binding =
        Bind<SendObjectAction, Extends<InvocationAction>>()
            .propertyIdLine(1355)
            .constructor<>()
            .constructor<InputPin, InputPin>("target", "request")
            .property<InputPin>(1, "target", one)
            .property<InputPin>(2, "request", one)
            .redefining<InvocationAction>("argument");
    return binding;
}

} // namespace umlmm::hb
