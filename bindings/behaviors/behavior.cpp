/*
 * Binds Behavior beneath Class and adds its parameters, conditions and links to a specification.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Behavior>() {
    // context is readOnly and may be empty, so callers have to handle its absence. No constructor
    // is registered here; Activity and OpaqueBehavior supply their own.
    static const MetaclassBinding binding =
        Bind<Behavior, Extends<Class>>()
            .propertyIdLine(2259)
            .property<Boolean>(1, "isReentrant", one)
            .property<Behavior>(2, "redefinedBehavior", many)
            .property<BehavioralFeature>(3, "specification", optional)
            .property<Parameter>(4, "ownedParameter", many)
            .property<BehavioredClassifier>(5, "context", optional, readOnly)
            .property<Constraint>(6, "precondition", many)
            .property<Constraint>(7, "postcondition", many);
    return binding;
}

} // namespace umlmm::hb
