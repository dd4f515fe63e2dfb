/*
 * Extends Package into Model with an optional viewpoint string and a constructor without
 * arguments.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Model>() {
    static const MetaclassBinding binding =
        Bind<Model, Extends<Package>>().propertyIdLine(1393).constructor<>().property<String>(
            1, "viewpoint", optional);
    return binding;
}

} // namespace umlmm::hb
