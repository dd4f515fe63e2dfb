/*
 * Describes Message as a NamedElement inside one required interaction, with optional send and
 * receive ends.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Message>() {
    // messageKind and signature are readOnly, unlike messageSort, which has multiplicity one just
    // as messageKind does. The last id is 8, so metaPropertyById refuses 9.
    static const MetaclassBinding binding =
        Bind<Message, Extends<NamedElement>>()
            .propertyIdLine(1219)
            .constructor<>()
            .constructor<Interaction>("interaction")
            .property<MessageKind>(1, "messageKind", one, readOnly)
            .property<MessageSort>(2, "messageSort", one)
            .property<MessageEnd>(3, "receiveEvent", optional)
            .property<MessageEnd>(4, "sendEvent", optional)
            .property<Connector>(5, "connector", optional)
            .property<Interaction>(6, "interaction", one)
            .property<ValueSpecification>(7, "argument", many)
            .property<NamedElement>(8, "signature", optional, readOnly);
    return binding;
}

} // namespace umlmm::hb
