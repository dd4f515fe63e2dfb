/*
 * Declares the binding of LinkEndCreationData, which adds a Boolean and an optional InputPin to
 * LinkEndData.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<LinkEndCreationData>() {
    // The constructor's end is a property from LinkEndData's binding. Numbering starts at 1 again,
    // although that binding uses 1 and 2 as well.
    static const MetaclassBinding binding = Bind<LinkEndCreationData, Extends<LinkEndData>>()
                                                .propertyIdLine(847)
                                                .constructor<>()
                                                .constructor<Property>("end")
                                                .property<Boolean>(1, "isReplaceAll", one)
                                                .property<InputPin>(2, "insertAt", optional);
    return binding;
}

} // namespace umlmm::hb
