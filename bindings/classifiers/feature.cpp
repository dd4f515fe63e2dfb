/*
 * Binds Feature, a base that BehavioralFeature extends, without a constructor.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Feature>() {
    // featuringClassifier is readOnly and multi-valued, so callers must not assume a single
    // classifier.
    static const MetaclassBinding binding =
        Bind<Feature, Extends<RedefinableElement>>()
            .propertyIdLine(1099)
            .property<Boolean>(1, "isStatic", one)
            .property<Classifier>(2, "featuringClassifier", many, readOnly);
    return binding;
}

} // namespace umlmm::hb
