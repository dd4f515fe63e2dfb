/*
 * Describes LiteralSpecification, a bare step between ValueSpecification and the literals, without
 * constructor, properties or queries.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<LiteralSpecification>() {
    static const MetaclassBinding binding =
        Bind<LiteralSpecification, Extends<ValueSpecification>>();
    return binding;
}

} // namespace umlmm::hb
