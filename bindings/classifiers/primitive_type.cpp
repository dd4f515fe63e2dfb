/*
 * Binds PrimitiveType as a DataType that adds only a constructor without arguments.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<PrimitiveType>() {
    static const MetaclassBinding binding =
        Bind<PrimitiveType, Extends<DataType>>().constructor<>();
    return binding;
}

} // namespace umlmm::hb
