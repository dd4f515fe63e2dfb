/*
 * Binds Class on top of BehavioredClassifier and EncapsulatedClassifier; Behavior and
 * AssociationClass extend it.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Class>() {
    // Redefinitions share the numbering with new properties: isAbstract takes 1 and ownedAttribute
    // 3, so the next new row is 9. The redefining entry belongs to superClass, which stands in for
    // Classifier's general.
    static const MetaclassBinding binding =
        Bind<Class, Extends<BehavioredClassifier, EncapsulatedClassifier>>()
            .nullHandleLine(96)
            .propertyIdLine(2057)
            .constructor<>()
            .redefinition<Classifier>(1, "isAbstract")
            .property<Classifier>(2, "nestedClassifier", many)
            .redefinition<StructuredClassifier>(3, "ownedAttribute")
            .property<Operation>(4, "ownedOperation", many)
            .property<Class>(5, "superClass", many)
            .redefining<Classifier>("general")
            .property<Extension>(6, "extension", many, readOnly)
            .property<Boolean>(7, "isActive", one)
            .property<Reception>(8, "ownedReception", many)
            .query<queries::inherit>("inherit", "inhs");
    return binding;
}

} // namespace umlmm::hb
