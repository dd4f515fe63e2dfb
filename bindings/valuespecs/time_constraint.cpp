/*
 * Describes TimeConstraint, whose constructor takes a TimeInterval for the specification it
 * redefines from IntervalConstraint; firstEvent is a single optional Boolean.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<TimeConstraint>() {
    static const MetaclassBinding binding =
        Bind<TimeConstraint, Extends<IntervalConstraint>>()
            .propertyIdLine(1106)
            .constructor<>()
            .constructor<TimeInterval>("specification")
            .redefinition<IntervalConstraint>(1, "specification")
            .property<Boolean>(2, "firstEvent", optional);
    return binding;
}

} // namespace umlmm::hb
