/*
 * Places WriteLinkAction beneath LinkAction, with no constructor or property of its own.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<WriteLinkAction>() {
    static const MetaclassBinding binding = Bind<WriteLinkAction, Extends<LinkAction>>();
    return binding;
}

} // namespace umlmm::hb
