/*
 * Describes Component as a Class with five properties of its own, of which required and provided
 * are read-only, plus two queries.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Component>() {
    // Built on the first call, as a function-local static; later calls answer a reference to the
    // same object.
    static const MetaclassBinding binding =
        Bind<Component, Extends<Class>>()
            .nullHandleLine(93)
            .propertyIdLine(2210)
            .constructor<>()
            .property<PackageableElement>(1, "packagedElement", many)
            .property<Boolean>(2, "isIndirectlyInstantiated", one)
            .property<Interface>(3, "required", many, readOnly)
            .property<Interface>(4, "provided", many, readOnly)
            .property<ComponentRealization>(5, "realization", many)
            .query<queries::realizedInterfaces>("realizedInterfaces", "classifier")
            .query<queries::usedInterfaces>("usedInterfaces", "classifier");
    return binding;
}

} // namespace umlmm::hb
