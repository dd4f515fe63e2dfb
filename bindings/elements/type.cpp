/*
 * Presents Type as a PackageableElement with an optional package and the conformsTo query.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Type>() {
    // A null passed to conformsTo is reported as argument 1 (other) by checkNullArgument.
    static const MetaclassBinding binding = Bind<Type, Extends<PackageableElement>>()
                                                .nullHandleLine(93)
                                                .propertyIdLine(992)
                                                .property<Package>(1, "package", optional)
                                                .query<queries::conformsTo>("conformsTo", "other");
    return binding;
}

} // namespace umlmm::hb
