/*
 * Binds ElementImport as a DirectedRelationship from an importing namespace to one imported
 * element, with a visibility and an optional alias.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ElementImport>() {
    // The second constructor takes the imported element first, whereas PackageImport takes the
    // importing namespace first.
    static const MetaclassBinding binding =
        Bind<ElementImport, Extends<DirectedRelationship>>()
            .nullHandleLine(92)
            .propertyIdLine(924)
            .constructor<>()
            .constructor<PackageableElement, Namespace>("importedElement", "importingNamespace")
            .property<VisibilityKind>(1, "visibility", one)
            .property<String>(2, "alias", optional)
            .property<PackageableElement>(3, "importedElement", one)
            .property<Namespace>(4, "importingNamespace", one)
            .query<queries::getName>("getName");
    return binding;
}

} // namespace umlmm::hb
