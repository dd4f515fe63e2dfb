/*
 * Binds ConsiderIgnoreFragment as a CombinedFragment with a collection of messages. These are
 * typed as NamedElement, not as Message.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ConsiderIgnoreFragment>() {
    static const MetaclassBinding binding =
        Bind<ConsiderIgnoreFragment, Extends<CombinedFragment>>()
            .propertyIdLine(1190)
            .constructor<>()
            .property<NamedElement>(1, "message", many);
    return binding;
}

} // namespace umlmm::hb
