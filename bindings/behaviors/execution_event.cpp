/*
 * Binds ExecutionEvent as an Event with nothing beyond a default constructor.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ExecutionEvent>() {
    static const MetaclassBinding binding = Bind<ExecutionEvent, Extends<Event>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
