/*
 * Describes Extend, which has two bases. Both constructor arguments are UseCases, so only their
 * order tells them apart: extendedCase first, then extension, as in properties 1 and 2.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Extend>() {
    static const MetaclassBinding binding =
        Bind<Extend, Extends<DirectedRelationship, NamedElement>>()
            .nullHandleLine(93)
            .propertyIdLine(1150)
            .constructor<>()
            .constructor<UseCase, UseCase>("extendedCase", "extension")
            .property<UseCase>(1, "extendedCase", one)
            .property<UseCase>(2, "extension", one)
            .property<Constraint>(3, "condition", optional)
            .property<ExtensionPoint>(4, "extensionLocation", many);
    return binding;
}

} // namespace umlmm::hb
