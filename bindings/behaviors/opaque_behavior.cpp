/*
 * Binds OpaqueBehavior beneath Behavior with text bodies and their languages.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<OpaqueBehavior>() {
    // Both rows accept several strings, and they repeat the names used by OpaqueAction although
    // the two types share no such base here.
    static const MetaclassBinding binding = Bind<OpaqueBehavior, Extends<Behavior>>()
                                                .propertyIdLine(2311)
                                                .constructor<>()
                                                .property<String>(1, "body", many)
                                                .property<String>(2, "language", many);
    return binding;
}

} // namespace umlmm::hb
