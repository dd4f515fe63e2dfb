/*
 * Describes LiteralNull, which has no property and sets no propertyIdLine; from
 * ValueSpecification's queries it lists isComputable and isNull again.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<LiteralNull>() {
    static const MetaclassBinding binding = Bind<LiteralNull, Extends<LiteralSpecification>>()
                                                .nullHandleLine(92)
                                                .constructor<>()
                                                .query<queries::isComputable>("isComputable")
                                                .query<queries::isNull>("isNull");
    return binding;
}

} // namespace umlmm::hb
