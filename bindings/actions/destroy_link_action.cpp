/*
 * Declares the binding of DestroyLinkAction on top of WriteLinkAction, with a redefinition in
 * place of new properties.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<DestroyLinkAction>() {
    // The redefined endData is the property that LinkAction's binding lists, also as number 1.
    static const MetaclassBinding binding = Bind<DestroyLinkAction, Extends<WriteLinkAction>>()
                                                .propertyIdLine(1365)
                                                .constructor<>()
                                                .redefinition<LinkAction>(1, "endData");
    return binding;
}

} // namespace umlmm::hb
