/*
 * Binds InputPin as a default-constructible Pin; ValuePin extends it in turn.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<InputPin>() {
    static const MetaclassBinding binding = Bind<InputPin, Extends<Pin>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
