/*
 * Describes ConnectableElement, a TypedElement that adds the many-valued end property and declares
 * no constructor.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ConnectableElement>() {
    static const MetaclassBinding binding = Bind<ConnectableElement, Extends<TypedElement>>()
                                                .propertyIdLine(1021)
                                                .property<ConnectorEnd>(1, "end", many);
    return binding;
}

} // namespace umlmm::hb
