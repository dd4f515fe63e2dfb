/*
 * Describes ComponentRealization, a Realization built empty or from a Classifier. That argument
 * bears the name of property 2, realizingClassifier, so abstraction is not given at construction.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ComponentRealization>() {
    static const MetaclassBinding binding =
        Bind<ComponentRealization, Extends<Realization>>()
            .propertyIdLine(1220)
            .constructor<>()
            .constructor<Classifier>("realizingClassifier")
            .property<Component>(1, "abstraction", optional)
            .property<Classifier>(2, "realizingClassifier", one);
    return binding;
}

} // namespace umlmm::hb
