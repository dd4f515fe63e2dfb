/*
 * Splits a Relationship into source and target ends to describe DirectedRelationship.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<DirectedRelationship>() {
    // Both are readOnly here; subclasses such as Generalization declare their own ends without it.
    static const MetaclassBinding binding = Bind<DirectedRelationship, Extends<Relationship>>()
                                                .propertyIdLine(755)
                                                .property<Element>(1, "source", many, readOnly)
                                                .property<Element>(2, "target", many, readOnly);
    return binding;
}

} // namespace umlmm::hb
