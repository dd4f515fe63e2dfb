/*
 * Registers Generalization as a DirectedRelationship between two classifiers.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Generalization>() {
    // Both constructor arguments have type Classifier, so a swapped pair compiles without
    // complaint: specific comes first, then general.
    static const MetaclassBinding binding =
        Bind<Generalization, Extends<DirectedRelationship>>()
            .propertyIdLine(874)
            .constructor<>()
            .constructor<Classifier, Classifier>("specific", "general")
            .property<Boolean>(1, "isSubstitutable", optional)
            .property<Classifier>(2, "specific", one)
            .property<Classifier>(3, "general", one);
    return binding;
}

} // namespace umlmm::hb
