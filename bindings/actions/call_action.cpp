/*
 * Declares the binding of CallAction on top of InvocationAction, with two properties and no
 * constructor.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<CallAction>() {
    // Neither property is marked readOnly, unlike those in Action's binding.
    static const MetaclassBinding binding = Bind<CallAction, Extends<InvocationAction>>()
                                                .propertyIdLine(1366)
                                                .property<Boolean>(1, "isSynchronous", one)
                                                .property<OutputPin>(2, "result", many);
    return binding;
}

} // namespace umlmm::hb
