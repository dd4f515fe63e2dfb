/*
 * Binds InstanceSpecification with its classifiers, slots and an optional value.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<InstanceSpecification>() {
    // classifier accepts several entries, so an instance is not limited to one type; specification
    // may be empty.
    static const MetaclassBinding binding =
        Bind<InstanceSpecification, Extends<PackageableElement>>()
            .propertyIdLine(1027)
            .constructor<>()
            .property<Classifier>(1, "classifier", many)
            .property<Slot>(2, "slot", many)
            .property<ValueSpecification>(3, "specification", optional);
    return binding;
}

} // namespace umlmm::hb
