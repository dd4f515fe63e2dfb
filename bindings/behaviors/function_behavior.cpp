/*
 * Binds FunctionBehavior, which takes its body and language from OpaqueBehavior and adds no
 * properties.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<FunctionBehavior>() {
    static const MetaclassBinding binding =
        Bind<FunctionBehavior, Extends<OpaqueBehavior>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
