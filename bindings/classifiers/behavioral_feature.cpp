/*
 * Binds BehavioralFeature, both a Feature and a Namespace, as the base of Operation.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<BehavioralFeature>() {
    // The query's last string, "n, ns", names two arguments in one comma-separated list, so its
    // count and order have to match the bound function.
    static const MetaclassBinding binding =
        Bind<BehavioralFeature, Extends<Feature, Namespace>>()
            .nullHandleLine(94)
            .propertyIdLine(1451)
            .constructor<>()
            .property<Boolean>(1, "isAbstract", one)
            .property<Parameter>(2, "ownedParameter", many)
            .property<Type>(3, "raisedException", many)
            .property<Behavior>(4, "method", many)
            .property<CallConcurrencyKind>(5, "concurrency", one)
            .query<queries::isDistinguishableFrom>("isDistinguishableFrom", "n, ns");
    return binding;
}

} // namespace umlmm::hb
