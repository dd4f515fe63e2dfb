/*
 * Derives Realization from Abstraction with a constructor and no properties of its own.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Realization>() {
    static const MetaclassBinding binding =
        Bind<Realization, Extends<Abstraction>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
