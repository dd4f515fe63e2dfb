/*
 * Describes Actor as a default-constructible BehavioredClassifier that adds no properties or
 * queries of its own.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Actor>() {
    static const MetaclassBinding binding =
        Bind<Actor, Extends<BehavioredClassifier>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
