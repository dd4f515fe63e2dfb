/*
 * Describes DurationInterval, an Interval whose constructor takes two Durations, min before max.
 * TimeInterval takes max first, so the argument order does not carry over from one to the other.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<DurationInterval>() {
    static const MetaclassBinding binding = Bind<DurationInterval, Extends<Interval>>()
                                                .propertyIdLine(1169)
                                                .constructor<>()
                                                .constructor<Duration, Duration>("min", "max")
                                                .redefinition<Interval>(1, "min")
                                                .redefinition<Interval>(2, "max");
    return binding;
}

} // namespace umlmm::hb
