/*
 * Describes Connector as a default-constructible Feature. Its type and kind are optional, while
 * redefinedConnector, end and contract hold many values. No constructor takes the ends, so they
 * have to be filled in after creation.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Connector>() {
    static const MetaclassBinding binding = Bind<Connector, Extends<Feature>>()
                                                .propertyIdLine(1273)
                                                .constructor<>()
                                                .property<Association>(1, "type", optional)
                                                .property<Connector>(2, "redefinedConnector", many)
                                                .property<ConnectorEnd>(3, "end", many)
                                                .property<ConnectorKind>(4, "kind", optional)
                                                .property<Behavior>(5, "contract", many);
    return binding;
}

} // namespace umlmm::hb
