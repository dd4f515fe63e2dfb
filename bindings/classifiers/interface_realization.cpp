/*
 * Binds InterfaceRealization, linking an Interface to the classifier that implements it.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<InterfaceRealization>() {
    // Constructor order is contract, then implementingClassifier. The latter is the reverse of
    // interfaceRealization on BehavioredClassifier.
    static const MetaclassBinding binding =
        Bind<InterfaceRealization, Extends<Realization>>()
            .propertyIdLine(1204)
            .constructor<>()
            .constructor<Interface, BehavioredClassifier>("contract", "implementingClassifier")
            .property<Interface>(1, "contract", one)
            .property<BehavioredClassifier>(2, "implementingClassifier", one);
    return binding;
}

} // namespace umlmm::hb
