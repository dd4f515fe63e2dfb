/*
 * Describes LiteralBoolean, which holds one Boolean. ValueSpecification already lists isComputable
 * and booleanValue; they are listed again here for this type, while its other four queries are
 * not.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<LiteralBoolean>() {
    static const MetaclassBinding binding = Bind<LiteralBoolean, Extends<LiteralSpecification>>()
                                                .nullHandleLine(92)
                                                .propertyIdLine(1129)
                                                .constructor<>()
                                                .property<Boolean>(1, "value", one)
                                                .query<queries::isComputable>("isComputable")
                                                .query<queries::booleanValue>("booleanValue");
    return binding;
}

} // namespace umlmm::hb
