/*
 * Describes LinkEndDestructionData as a LinkEndData subtype; the table is built on the first call
 * and shared by later ones.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<LinkEndDestructionData>() {
    // The one-argument constructor takes "end", which has no property row here. destroyAt may be
    // absent.
    static const MetaclassBinding binding = Bind<LinkEndDestructionData, Extends<LinkEndData>>()
                                                .propertyIdLine(847)
                                                .constructor<>()
                                                .constructor<Property>("end")
                                                .property<Boolean>(1, "isDestroyDuplicates", one)
                                                .property<InputPin>(2, "destroyAt", optional);
    return binding;
}

} // namespace umlmm::hb
