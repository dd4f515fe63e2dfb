/*
 * Describes StructuredClassifier, a Classifier without a declared constructor. Its part and role
 * lists are read-only, while ownedAttribute and ownedConnector are not marked so.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<StructuredClassifier>() {
    static const MetaclassBinding binding =
        Bind<StructuredClassifier, Extends<Classifier>>()
            .propertyIdLine(1755)
            .property<Property>(1, "ownedAttribute", many)
            .property<Property>(2, "part", many, readOnly)
            .property<ConnectableElement>(3, "role", many, readOnly)
            .property<Connector>(4, "ownedConnector", many);
    return binding;
}

} // namespace umlmm::hb
