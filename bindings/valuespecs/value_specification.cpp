/*
 * Describes ValueSpecification, which has two bases and no constructor or property. It lists the
 * six value queries at the level shared by literals, expressions and intervals; each concrete
 * literal lists its own again.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ValueSpecification>() {
    static const MetaclassBinding binding =
        Bind<ValueSpecification, Extends<TypedElement, PackageableElement>>()
            .nullHandleLine(93)
            .query<queries::isComputable>("isComputable")
            .query<queries::integerValue>("integerValue")
            .query<queries::booleanValue>("booleanValue")
            .query<queries::stringValue>("stringValue")
            .query<queries::unlimitedValue>("unlimitedValue")
            .query<queries::isNull>("isNull");
    return binding;
}

} // namespace umlmm::hb
