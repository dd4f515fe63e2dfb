/*
 * Binds OpaqueAction beneath Action with four multi-valued properties and a default constructor.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<OpaqueAction>() {
    // body and language are two separate String lists, and nothing in this table ties their
    // lengths together. Numbering runs from 1 to 4 without gaps.
    static const MetaclassBinding binding = Bind<OpaqueAction, Extends<Action>>()
                                                .propertyIdLine(1368)
                                                .constructor<>()
                                                .property<String>(1, "body", many)
                                                .property<String>(2, "language", many)
                                                .property<InputPin>(3, "inputValue", many)
                                                .property<OutputPin>(4, "outputValue", many);
    return binding;
}

} // namespace umlmm::hb
