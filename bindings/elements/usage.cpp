/*
 * Binds Usage as a Dependency that adds nothing beyond its own constructor.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Usage>() {
    static const MetaclassBinding binding = Bind<Usage, Extends<Dependency>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
