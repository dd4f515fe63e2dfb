/*
 * Describes DurationConstraint, whose constructor takes a DurationInterval for the specification
 * it redefines; firstEvent is many-valued here, where TimeConstraint has an optional one.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<DurationConstraint>() {
    static const MetaclassBinding binding =
        Bind<DurationConstraint, Extends<IntervalConstraint>>()
            .propertyIdLine(1082)
            .constructor<>()
            .constructor<DurationInterval>("specification")
            .redefinition<IntervalConstraint>(1, "specification")
            .property<Boolean>(2, "firstEvent", many);
    return binding;
}

} // namespace umlmm::hb
