/*
 * Describes LiteralUnlimitedNatural, whose value is an UnlimitedNatural instead of an Integer and
 * is matched by the query unlimitedValue, not integerValue.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<LiteralUnlimitedNatural>() {
    static const MetaclassBinding binding =
        Bind<LiteralUnlimitedNatural, Extends<LiteralSpecification>>()
            .nullHandleLine(92)
            .propertyIdLine(1129)
            .constructor<>()
            .property<UnlimitedNatural>(1, "value", one)
            .query<queries::isComputable>("isComputable")
            .query<queries::unlimitedValue>("unlimitedValue");
    return binding;
}

} // namespace umlmm::hb
