/*
 * Describes Interval, a ValueSpecification with one min and one max. The constructor takes min
 * first; DurationInterval and TimeInterval redefine both properties.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Interval>() {
    static const MetaclassBinding binding =
        Bind<Interval, Extends<ValueSpecification>>()
            .propertyIdLine(1150)
            .constructor<>()
            .constructor<ValueSpecification, ValueSpecification>("min", "max")
            .property<ValueSpecification>(1, "min", one)
            .property<ValueSpecification>(2, "max", one);
    return binding;
}

} // namespace umlmm::hb
