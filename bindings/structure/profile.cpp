/*
 * Describes Profile, a default-constructible Package that adds three many-valued properties,
 * keeping ElementImport and PackageImport references in separate lists.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Profile>() {
    static const MetaclassBinding binding =
        Bind<Profile, Extends<Package>>()
            .propertyIdLine(1416)
            .constructor<>()
            .property<Stereotype>(1, "ownedStereotype", many)
            .property<ElementImport>(2, "metaclassReference", many)
            .property<PackageImport>(3, "metamodelReference", many);
    return binding;
}

} // namespace umlmm::hb
