/*
 * Describes LiteralInteger, which holds one Integer. Of the six queries that ValueSpecification
 * lists, isComputable and integerValue are listed again here; unlimitedValue is not, as it goes
 * with LiteralUnlimitedNatural.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<LiteralInteger>() {
    static const MetaclassBinding binding = Bind<LiteralInteger, Extends<LiteralSpecification>>()
                                                .nullHandleLine(92)
                                                .propertyIdLine(1129)
                                                .constructor<>()
                                                .property<Integer>(1, "value", one)
                                                .query<queries::isComputable>("isComputable")
                                                .query<queries::integerValue>("integerValue");
    return binding;
}

} // namespace umlmm::hb
