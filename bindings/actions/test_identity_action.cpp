/*
 * Binds TestIdentityAction beneath Action with two input pins and one output pin.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<TestIdentityAction>() {
    // first and second share the type InputPin, so position alone tells them apart in the
    // constructor.
    static const MetaclassBinding binding =
        Bind<TestIdentityAction, Extends<Action>>()
            .propertyIdLine(1370)
            .constructor<>()
            .constructor<InputPin, InputPin, OutputPin>("first", "second", "result")
            .property<InputPin>(1, "first", one)
            .property<InputPin>(2, "second", one)
            .property<OutputPin>(3, "result", one);
    return binding;
}

} // namespace umlmm::hb
