/*
 * Describes TimeInterval, whose constructor takes max before min, the reverse of Interval and
 * DurationInterval; its properties are numbered in that order too.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<TimeInterval>() {
    static const MetaclassBinding binding =
        Bind<TimeInterval, Extends<Interval>>()
            .propertyIdLine(1169)
            .constructor<>()
            .constructor<TimeExpression, TimeExpression>("max", "min")
            .redefinition<Interval>(1, "max")
            .redefinition<Interval>(2, "min");
    return binding;
}

} // namespace umlmm::hb
