/*
 * Binds ReceiveSignalEvent, a MessageEvent that refers to one Signal.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ReceiveSignalEvent>() {
    // Its constructors and property match those of SignalEvent, but it is a sibling type, not a
    // subtype of it.
    static const MetaclassBinding binding = Bind<ReceiveSignalEvent, Extends<MessageEvent>>()
                                                .propertyIdLine(989)
                                                .constructor<>()
                                                .constructor<Signal>("signal")
                                                .property<Signal>(1, "signal", one);
    return binding;
}

} // namespace umlmm::hb
