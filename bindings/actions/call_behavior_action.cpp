/*
 * Declares the binding of CallBehaviorAction, which leaves isSynchronous and result to the binding
 * of CallAction and adds only behavior.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<CallBehaviorAction>() {
    // It can be constructed with no argument or with the Behavior.
    static const MetaclassBinding binding = Bind<CallBehaviorAction, Extends<CallAction>>()
                                                .propertyIdLine(1409)
                                                .constructor<>()
                                                .constructor<Behavior>("behavior")
                                                .property<Behavior>(1, "behavior", one);
    return binding;
}

} // namespace umlmm::hb
