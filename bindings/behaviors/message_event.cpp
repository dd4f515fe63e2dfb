/*
 * Places MessageEvent between Event and the call and signal events.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<MessageEvent>() {
    static const MetaclassBinding binding = Bind<MessageEvent, Extends<Event>>();
    return binding;
}

} // namespace umlmm::hb
