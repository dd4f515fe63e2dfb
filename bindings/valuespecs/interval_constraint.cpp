/*
 * Describes IntervalConstraint, a Constraint without a new property: it redefines specification
 * and takes an Interval for it. DurationConstraint and TimeConstraint redefine the property once
 * more.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<IntervalConstraint>() {
    static const MetaclassBinding binding = Bind<IntervalConstraint, Extends<Constraint>>()
                                                .propertyIdLine(1047)
                                                .constructor<>()
                                                .constructor<Interval>("specification")
                                                .redefinition<Constraint>(1, "specification");
    return binding;
}

} // namespace umlmm::hb
