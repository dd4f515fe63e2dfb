/*
 * Describes EncapsulatedClassifier, a StructuredClassifier that adds the many-valued ownedPort and
 * declares no constructor.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<EncapsulatedClassifier>() {
    static const MetaclassBinding binding =
        Bind<EncapsulatedClassifier, Extends<StructuredClassifier>>()
            .propertyIdLine(1788)
            .property<Port>(1, "ownedPort", many);
    return binding;
}

} // namespace umlmm::hb
