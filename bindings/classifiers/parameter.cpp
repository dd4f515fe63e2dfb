/*
 * Describes Parameter for the bindings as a typed element with multiplicity, adding four
 * properties of its own.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Parameter>() {
    // The last id, 4, is the highest that metaPropertyById accepts here.
    static const MetaclassBinding binding =
        Bind<Parameter, Extends<TypedElement, MultiplicityElement>>()
            .nullHandleLine(93)
            .propertyIdLine(1540)
            .constructor<>()
            .property<ParameterDirectionKind>(1, "direction", one)
            .property<String>(2, "default", optional)
            .property<ValueSpecification>(3, "defaultValue", optional)
            .property<Operation>(4, "operation", optional);
    return binding;
}

} // namespace umlmm::hb
