/*
 * Binds Classifier, the base of classes, data types, interfaces and associations, from
 * RedefinableElement, Namespace and Type. Properties hold the stored and derived features, and
 * queries expose operations that compute a result.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Classifier>() {
    // feature, inheritedMember and attribute are readOnly. A query's public name may differ from
    // its function: conformsToClassifier appears as "conformsTo". A second string names the
    // arguments, and queries without one, such as parents and allParents, take none. Class
    // redefines isAbstract and general.
    static const MetaclassBinding binding =
        Bind<Classifier, Extends<RedefinableElement, Namespace, Type>>()
            .nullHandleLine(96)
            .propertyIdLine(1664)
            .property<Boolean>(1, "isAbstract", one)
            .property<Generalization>(2, "generalization", many)
            .property<Feature>(3, "feature", many, readOnly)
            .property<NamedElement>(4, "inheritedMember", many, readOnly)
            .property<Property>(5, "attribute", many, readOnly)
            .property<Classifier>(6, "redefinedClassifier", many)
            .property<Classifier>(7, "general", many)
            .property<Substitution>(8, "substitution", many)
            .property<UseCase>(9, "ownedUseCase", many)
            .property<UseCase>(10, "useCase", many)
            .query<queries::allFeatures>("allFeatures")
            .query<queries::parents>("parents")
            .query<queries::inheritableMembers>("inheritableMembers", "c")
            .query<queries::hasVisibilityOf>("hasVisibilityOf", "n")
            .query<queries::conformsToClassifier>("conformsTo", "other")
            .query<queries::inherit>("inherit", "inhs")
            .query<queries::maySpecializeType>("maySpecializeType", "c")
            .query<queries::allParents>("allParents");
    return binding;
}

} // namespace umlmm::hb
