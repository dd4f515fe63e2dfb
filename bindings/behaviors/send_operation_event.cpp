/*
 * Binds SendOperationEvent, a MessageEvent that refers to one Operation.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<SendOperationEvent>() {
    // The shape equals that of CallEvent; the separate specialization keeps the two metaclasses
    // distinct even with identical rows.
    static const MetaclassBinding binding = Bind<SendOperationEvent, Extends<MessageEvent>>()
                                                .propertyIdLine(989)
                                                .constructor<>()
                                                .constructor<Operation>("operation")
                                                .property<Operation>(1, "operation", one);
    return binding;
}

} // namespace umlmm::hb
