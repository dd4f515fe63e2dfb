/*
 * Describes LiteralString. Its value is optional, so a string literal may have none, whereas the
 * Boolean, Integer and UnlimitedNatural literals declare theirs with multiplicity one. It lists
 * isComputable and stringValue again.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<LiteralString>() {
    static const MetaclassBinding binding = Bind<LiteralString, Extends<LiteralSpecification>>()
                                                .nullHandleLine(92)
                                                .propertyIdLine(1145)
                                                .constructor<>()
                                                .property<String>(1, "value", optional)
                                                .query<queries::isComputable>("isComputable")
                                                .query<queries::stringValue>("stringValue");
    return binding;
}

} // namespace umlmm::hb
