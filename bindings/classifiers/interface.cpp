/*
 * Binds Interface beneath Classifier with attributes, operations, nested classifiers and
 * receptions.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Interface>() {
    // Each row is a collection, so an interface with no members is valid as declared.
    // ownedOperation pairs with the optional "interface" property on Operation, and
    // redefinedInterface holds the same metaclass.
    static const MetaclassBinding binding = Bind<Interface, Extends<Classifier>>()
                                                .propertyIdLine(1781)
                                                .constructor<>()
                                                .property<Property>(1, "ownedAttribute", many)
                                                .property<Operation>(2, "ownedOperation", many)
                                                .property<Classifier>(3, "nestedClassifier", many)
                                                .property<Interface>(4, "redefinedInterface", many)
                                                .property<Reception>(5, "ownedReception", many);
    return binding;
}

} // namespace umlmm::hb
