/*
 * Exposes Image as an Element with three optional strings: content, location and format.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Image>() {
    // None is required, which fits the single constructor without arguments; metaPropertyById
    // refuses ids above 3.
    static const MetaclassBinding binding = Bind<Image, Extends<Element>>()
                                                .propertyIdLine(827)
                                                .constructor<>()
                                                .property<String>(1, "content", optional)
                                                .property<String>(2, "location", optional)
                                                .property<String>(3, "format", optional);
    return binding;
}

} // namespace umlmm::hb
