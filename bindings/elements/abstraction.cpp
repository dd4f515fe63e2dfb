/*
 * Describes Abstraction as a Dependency with an optional mapping, typed as an OpaqueExpression.
 * Realization extends it in turn, and Substitution extends Realization.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Abstraction>() {
    static const MetaclassBinding binding = Bind<Abstraction, Extends<Dependency>>()
                                                .propertyIdLine(1119)
                                                .constructor<>()
                                                .property<OpaqueExpression>(1, "mapping", optional);
    return binding;
}

} // namespace umlmm::hb
