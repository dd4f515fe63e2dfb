/*
 * Joins three bases into StructuralFeature and declares no constructor for it. Property redefines
 * its isReadOnly entry under id 2.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<StructuralFeature>() {
    static const MetaclassBinding binding =
        Bind<StructuralFeature, Extends<Feature, TypedElement, MultiplicityElement>>()
            .nullHandleLine(95)
            .propertyIdLine(1570)
            .property<Boolean>(1, "isReadOnly", one);
    return binding;
}

} // namespace umlmm::hb
