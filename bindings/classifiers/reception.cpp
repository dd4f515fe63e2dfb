/*
 * Presents Reception as a BehavioralFeature with one property of its own, the optional signal.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Reception>() {
    // An id of 2 or more is refused by metaPropertyById.
    static const MetaclassBinding binding = Bind<Reception, Extends<BehavioralFeature>>()
                                                .propertyIdLine(1505)
                                                .constructor<>()
                                                .property<Signal>(1, "signal", optional);
    return binding;
}

} // namespace umlmm::hb
