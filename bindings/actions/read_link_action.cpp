/*
 * Binds ReadLinkAction beneath LinkAction and adds a single result pin.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ReadLinkAction>() {
    // The constructor argument name matches the property name "result", so a rename has to change
    // both strings.
    static const MetaclassBinding binding = Bind<ReadLinkAction, Extends<LinkAction>>()
                                                .propertyIdLine(1378)
                                                .constructor<>()
                                                .constructor<OutputPin>("result")
                                                .property<OutputPin>(1, "result", one);
    return binding;
}

} // namespace umlmm::hb
