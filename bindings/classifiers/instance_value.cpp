/*
 * Binds InstanceValue, a ValueSpecification that points to an instance.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<InstanceValue>() {
    // instance is required by its multiplicity, though the default constructor leaves it to be set
    // later.
    static const MetaclassBinding binding =
        Bind<InstanceValue, Extends<ValueSpecification>>()
            .propertyIdLine(1120)
            .constructor<>()
            .constructor<InstanceSpecification>("instance")
            .property<InstanceSpecification>(1, "instance", one);
    return binding;
}

} // namespace umlmm::hb
