/*
 * Describes Port, a Property with three Boolean flags of its own. The interfaces in required and
 * provided are declared read-only, whereas redefinedPort is an ordinary many-valued property. The
 * read-only pair is not adjacent: it has numbers 4 and 6.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Port>() {
    static const MetaclassBinding binding = Bind<Port, Extends<Property>>()
                                                .propertyIdLine(2438)
                                                .constructor<>()
                                                .property<Boolean>(1, "isConjugated", one)
                                                .property<Boolean>(2, "isBehavior", one)
                                                .property<Boolean>(3, "isService", one)
                                                .property<Interface>(4, "required", many, readOnly)
                                                .property<Port>(5, "redefinedPort", many)
                                                .property<Interface>(6, "provided", many, readOnly);
    return binding;
}

} // namespace umlmm::hb
