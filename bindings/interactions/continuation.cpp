/*
 * Describes Continuation as an InteractionFragment with one required flag, setting.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Continuation>() {
    // The constructor takes no value for it, and ids above 1 are refused.
    static const MetaclassBinding binding = Bind<Continuation, Extends<InteractionFragment>>()
                                                .propertyIdLine(1113)
                                                .constructor<>()
                                                .property<Boolean>(1, "setting", one);
    return binding;
}

} // namespace umlmm::hb
