/*
 * Binds SignalEvent, a MessageEvent that refers to one Signal.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<SignalEvent>() {
    // The signal may come from the constructor or from property 1 after default construction.
    static const MetaclassBinding binding = Bind<SignalEvent, Extends<MessageEvent>>()
                                                .propertyIdLine(989)
                                                .constructor<>()
                                                .constructor<Signal>("signal")
                                                .property<Signal>(1, "signal", one);
    return binding;
}

} // namespace umlmm::hb
