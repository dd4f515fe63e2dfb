/*
 * Binds Gate as a MessageEnd with a constructor and no further properties.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Gate>() {
    static const MetaclassBinding binding = Bind<Gate, Extends<MessageEnd>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
