/*
 * Declares the binding of BroadcastSignalAction on top of InvocationAction, with a single Signal
 * as its one added property.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<BroadcastSignalAction>() {
    // The constructor's argument and the property share the name signal, so keep them alike.
    static const MetaclassBinding binding = Bind<BroadcastSignalAction, Extends<InvocationAction>>()
                                                .propertyIdLine(1344)
                                                .constructor<>()
                                                .constructor<Signal>("signal")
                                                .property<Signal>(1, "signal", one);
    return binding;
}

} // namespace umlmm::hb
