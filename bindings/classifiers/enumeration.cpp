/*
 * Binds Enumeration, a DataType that adds a collection of literals.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Enumeration>() {
    // ownedLiteral is the reverse of "enumeration" on EnumerationLiteral.
    static const MetaclassBinding binding =
        Bind<Enumeration, Extends<DataType>>()
            .propertyIdLine(1746)
            .constructor<>()
            .property<EnumerationLiteral>(1, "ownedLiteral", many);
    return binding;
}

} // namespace umlmm::hb
