/*
 * Binds EnumerationLiteral as a kind of InstanceSpecification.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<EnumerationLiteral>() {
    // enumeration is optional, so a literal can exist before it belongs to an Enumeration.
    static const MetaclassBinding binding =
        Bind<EnumerationLiteral, Extends<InstanceSpecification>>()
            .propertyIdLine(1083)
            .constructor<>()
            .property<Enumeration>(1, "enumeration", optional);
    return binding;
}

} // namespace umlmm::hb
