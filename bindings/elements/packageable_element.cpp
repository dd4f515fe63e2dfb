/*
 * Redefines visibility for PackageableElement and adds no new property.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<PackageableElement>() {
    // NamedElement declares it optional under id 2; here it has id 1.
    static const MetaclassBinding binding = Bind<PackageableElement, Extends<NamedElement>>()
                                                .propertyIdLine(921)
                                                .redefinition<NamedElement>(1, "visibility");
    return binding;
}

} // namespace umlmm::hb
