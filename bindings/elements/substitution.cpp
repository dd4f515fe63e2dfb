/*
 * Describes Substitution as a Realization between two classifiers, both required.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Substitution>() {
    // The arguments share one type, so their order matters: contract first, then the substituting
    // classifier.
    static const MetaclassBinding binding =
        Bind<Substitution, Extends<Realization>>()
            .propertyIdLine(1203)
            .constructor<>()
            .constructor<Classifier, Classifier>("contract", "substitutingClassifier")
            .property<Classifier>(1, "contract", one)
            .property<Classifier>(2, "substitutingClassifier", one);
    return binding;
}

} // namespace umlmm::hb
