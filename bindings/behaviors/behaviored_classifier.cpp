/*
 * Binds BehavioredClassifier, a base through which Class gains its behaviors.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<BehavioredClassifier>() {
    // ownedBehavior is a collection, whereas classifierBehavior holds at most one Behavior and may
    // be empty.
    static const MetaclassBinding binding =
        Bind<BehavioredClassifier, Extends<Classifier>>()
            .propertyIdLine(1782)
            .property<InterfaceRealization>(1, "interfaceRealization", many)
            .property<Behavior>(2, "ownedBehavior", many)
            .property<Behavior>(3, "classifierBehavior", optional)
            .property<Trigger>(4, "ownedTrigger", many);
    return binding;
}

} // namespace umlmm::hb
