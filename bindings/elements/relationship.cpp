/*
 * Gives Relationship a single readOnly collection, relatedElement; DirectedRelationship adds
 * source and target to it.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Relationship>() {
    static const MetaclassBinding binding =
        Bind<Relationship, Extends<Element>>().propertyIdLine(702).property<Element>(
            1, "relatedElement", many, readOnly);
    return binding;
}

} // namespace umlmm::hb
