/*
 * Derives PartDecomposition from InteractionUse with no new properties; its second constructor
 * takes the inherited refersTo.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<PartDecomposition>() {
    static const MetaclassBinding binding =
        Bind<PartDecomposition, Extends<InteractionUse>>().constructor<>().constructor<Interaction>(
            "refersTo");
    return binding;
}

} // namespace umlmm::hb
