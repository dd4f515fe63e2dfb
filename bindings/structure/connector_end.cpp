/*
 * Describes ConnectorEnd, a MultiplicityElement built empty or from the ConnectableElement that
 * becomes its role; of its three properties, definingEnd is the read-only one.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ConnectorEnd>() {
    static const MetaclassBinding binding =
        Bind<ConnectorEnd, Extends<MultiplicityElement>>()
            .propertyIdLine(1162)
            .constructor<>()
            .constructor<ConnectableElement>("role")
            .property<Property>(1, "definingEnd", optional, readOnly)
            .property<ConnectableElement>(2, "role", one)
            .property<Property>(3, "partWithPort", optional);
    return binding;
}

} // namespace umlmm::hb
