/*
 * Declares the binding of CreateObjectAction directly on top of Action, with a classifier and a
 * result.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<CreateObjectAction>() {
    // Here result is a single OutputPin, while the property of that name in CallAction is
    // many-valued.
    static const MetaclassBinding binding =
        Bind<CreateObjectAction, Extends<Action>>()
            .propertyIdLine(1340)
            .constructor<>()
            .constructor<Classifier, OutputPin>("classifier", "result")
            .property<Classifier>(1, "classifier", one)
            .property<OutputPin>(2, "result", one);
    return binding;
}

} // namespace umlmm::hb
