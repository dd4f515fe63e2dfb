/*
 * Binds ValuePin, an InputPin whose content comes from a ValueSpecification.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ValuePin>() {
    // value can be passed at construction or set later through property 1; its multiplicity is one
    // in either case.
    static const MetaclassBinding binding = Bind<ValuePin, Extends<InputPin>>()
                                                .propertyIdLine(1691)
                                                .constructor<>()
                                                .constructor<ValueSpecification>("value")
                                                .property<ValueSpecification>(1, "value", one);
    return binding;
}

} // namespace umlmm::hb
