/*
 * Declares the binding of Action on top of ActivityNode, with three read-only properties and no
 * constructor.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Action>() {
    // Built on the first call; later calls return the same object.
    static const MetaclassBinding binding =
        Bind<Action, Extends<ActivityNode>>()
            .propertyIdLine(1269)
            .property<OutputPin>(1, "output", many, readOnly)
            .property<InputPin>(2, "input", many, readOnly)
            .property<Classifier>(3, "context", optional, readOnly);
    return binding;
}

} // namespace umlmm::hb
