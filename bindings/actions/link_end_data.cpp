/*
 * Declares the binding of LinkEndData on top of Element, and is itself what LinkEndCreationData's
 * binding extends.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<LinkEndData>() {
    // Only end can be passed on construction; value is optional and appears in no constructor.
    static const MetaclassBinding binding = Bind<LinkEndData, Extends<Element>>()
                                                .propertyIdLine(761)
                                                .constructor<>()
                                                .constructor<Property>("end")
                                                .property<InputPin>(1, "value", optional)
                                                .property<Property>(2, "end", one);
    return binding;
}

} // namespace umlmm::hb
