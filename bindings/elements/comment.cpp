/*
 * Gives Comment an optional text body and a collection of the elements it annotates.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Comment>() {
    // Annotation takes plain Element, so another comment can be a target.
    static const MetaclassBinding binding = Bind<Comment, Extends<Element>>()
                                                .propertyIdLine(751)
                                                .constructor<>()
                                                .property<String>(1, "body", optional)
                                                .property<Element>(2, "annotatedElement", many);
    return binding;
}

} // namespace umlmm::hb
