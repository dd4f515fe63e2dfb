/*
 * Binds CallEvent, a MessageEvent that refers to one Operation.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<CallEvent>() {
    // The same name, "operation", serves the constructor argument and the property, so both change
    // together.
    static const MetaclassBinding binding = Bind<CallEvent, Extends<MessageEvent>>()
                                                .propertyIdLine(989)
                                                .constructor<>()
                                                .constructor<Operation>("operation")
                                                .property<Operation>(1, "operation", one);
    return binding;
}

} // namespace umlmm::hb
