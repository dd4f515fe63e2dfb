/*
 * Declares the binding of InvocationAction on top of Action, with the many-valued argument as its
 * one property and no constructor.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<InvocationAction>() {
    static const MetaclassBinding binding =
        Bind<InvocationAction, Extends<Action>>().propertyIdLine(1300).property<InputPin>(
            1, "argument", many);
    return binding;
}

} // namespace umlmm::hb
