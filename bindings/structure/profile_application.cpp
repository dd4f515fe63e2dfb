/*
 * Describes ProfileApplication. The constructor takes the Profile before the Package; these are
 * properties 1 and 3, as isStrict stands between them and is no constructor argument.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ProfileApplication>() {
    static const MetaclassBinding binding =
        Bind<ProfileApplication, Extends<DirectedRelationship>>()
            .propertyIdLine(859)
            .constructor<>()
            .constructor<Profile, Package>("appliedProfile", "applyingPackage")
            .property<Profile>(1, "appliedProfile", one)
            .property<Boolean>(2, "isStrict", one)
            .property<Package>(3, "applyingPackage", one);
    return binding;
}

} // namespace umlmm::hb
