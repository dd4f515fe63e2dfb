/*
 * Sets up Signal as a Classifier whose one added property, ownedAttribute, is a collection of
 * Property elements.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Signal>() {
    static const MetaclassBinding binding =
        Bind<Signal, Extends<Classifier>>().propertyIdLine(1691).constructor<>().property<Property>(
            1, "ownedAttribute", many);
    return binding;
}

} // namespace umlmm::hb
