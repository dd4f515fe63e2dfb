/*
 * Declares the binding of CallOperationAction on top of CallAction, with an operation and a
 * target.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<CallOperationAction>() {
    // The constructor takes its arguments in the order of the properties, operation first.
    static const MetaclassBinding binding =
        Bind<CallOperationAction, Extends<CallAction>>()
            .propertyIdLine(1439)
            .constructor<>()
            .constructor<Operation, InputPin>("operation", "target")
            .property<Operation>(1, "operation", one)
            .property<InputPin>(2, "target", one);
    return binding;
}

} // namespace umlmm::hb
