/*
 * Binds ValueSpecificationAction beneath Action, pairing a value with the pin that receives it.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ValueSpecificationAction>() {
    // The constructor takes value before result, in the same order as properties 1 and 2.
    static const MetaclassBinding binding =
        Bind<ValueSpecificationAction, Extends<Action>>()
            .propertyIdLine(1341)
            .constructor<>()
            .constructor<ValueSpecification, OutputPin>("value", "result")
            .property<ValueSpecification>(1, "value", one)
            .property<OutputPin>(2, "result", one);
    return binding;
}

} // namespace umlmm::hb
