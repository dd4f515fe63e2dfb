/*
 * Binds SendSignalAction beneath InvocationAction with a target pin and the signal to send.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<SendSignalAction>() {
    // Unlike SendObjectAction, this table redefines nothing, so argument remains as
    // InvocationAction declares it. The constructor order follows the property order.
    static const MetaclassBinding binding = Bind<SendSignalAction, Extends<InvocationAction>>()
                                                .propertyIdLine(1374)
                                                .constructor<>()
                                                .constructor<InputPin, Signal>("target", "signal")
                                                .property<InputPin>(1, "target", one)
                                                .property<Signal>(2, "signal", one);
    return binding;
}

} // namespace umlmm::hb
