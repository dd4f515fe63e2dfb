/*
 * Binds ChangeEvent directly beneath Event, with the watched expression as a required
 * ValueSpecification that the constructor can also take.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ChangeEvent>() {
    static const MetaclassBinding binding =
        Bind<ChangeEvent, Extends<Event>>()
            .propertyIdLine(977)
            .constructor<>()
            .constructor<ValueSpecification>("changeExpression")
            .property<ValueSpecification>(1, "changeExpression", one);
    return binding;
}

} // namespace umlmm::hb
