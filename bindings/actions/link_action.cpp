/*
 * Declares the binding of LinkAction on top of Action, with two many-valued properties, a query
 * and no constructor.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<LinkAction>() {
    // As a query, association takes no number. DestroyLinkAction's binding refers to endData by
    // name, so a rename concerns both.
    static const MetaclassBinding binding = Bind<LinkAction, Extends<Action>>()
                                                .nullHandleLine(92)
                                                .propertyIdLine(1336)
                                                .property<LinkEndData>(1, "endData", many)
                                                .property<InputPin>(2, "inputValue", many)
                                                .query<queries::association>("association");
    return binding;
}

} // namespace umlmm::hb
