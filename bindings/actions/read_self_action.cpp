/*
 * Binds ReadSelfAction directly beneath Action with one result pin.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ReadSelfAction>() {
    // result has multiplicity one, yet the default constructor takes no pin, so it can be supplied
    // after construction.
    static const MetaclassBinding binding = Bind<ReadSelfAction, Extends<Action>>()
                                                .propertyIdLine(1310)
                                                .constructor<>()
                                                .constructor<OutputPin>("result")
                                                .property<OutputPin>(1, "result", one);
    return binding;
}

} // namespace umlmm::hb
