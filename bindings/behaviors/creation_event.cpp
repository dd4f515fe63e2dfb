/*
 * Binds CreationEvent as a default-constructible Event without extra properties.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<CreationEvent>() {
    static const MetaclassBinding binding = Bind<CreationEvent, Extends<Event>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
