/*
 * Adds an optional type to NamedElement, so an element bound here may have none. TypedElement
 * declares no constructor.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<TypedElement>() {
    static const MetaclassBinding binding =
        Bind<TypedElement, Extends<NamedElement>>().propertyIdLine(985).property<Type>(1, "type",
                                                                                       optional);
    return binding;
}

} // namespace umlmm::hb
