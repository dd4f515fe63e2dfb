/*
 * Binds DestructionEvent as a default-constructible Event without properties of its own.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<DestructionEvent>() {
    static const MetaclassBinding binding =
        Bind<DestructionEvent, Extends<Event>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
