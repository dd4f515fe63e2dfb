/*
 * Binds AnyReceiveEvent as a default-constructible MessageEvent with no signal or operation
 * property.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<AnyReceiveEvent>() {
    static const MetaclassBinding binding =
        Bind<AnyReceiveEvent, Extends<MessageEvent>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
