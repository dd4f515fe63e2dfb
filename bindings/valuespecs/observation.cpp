/*
 * Describes Observation, a PackageableElement without a constructor, extended by
 * DurationObservation and TimeObservation.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Observation>() {
    static const MetaclassBinding binding = Bind<Observation, Extends<PackageableElement>>();
    return binding;
}

} // namespace umlmm::hb
