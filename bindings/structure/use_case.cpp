/*
 * Describes UseCase, a BehavioredClassifier with four many-valued properties and one query.
 * Include, Extend and ExtensionPoint each refer back to UseCase through properties of their own.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<UseCase>() {
    static const MetaclassBinding binding =
        Bind<UseCase, Extends<BehavioredClassifier>>()
            .nullHandleLine(92)
            .propertyIdLine(1894)
            .constructor<>()
            .property<Include>(1, "include", many)
            .property<Extend>(2, "extend", many)
            .property<ExtensionPoint>(3, "extensionPoint", many)
            .property<Classifier>(4, "subject", many)
            .query<queries::allIncludedUseCases>("allIncludedUseCases");
    return binding;
}

} // namespace umlmm::hb
