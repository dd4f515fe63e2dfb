/*
 * Describes Include on the same two bases as Extend. Both constructor arguments are UseCases, so
 * their order matters: includingCase first, then addition.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Include>() {
    static const MetaclassBinding binding =
        Bind<Include, Extends<DirectedRelationship, NamedElement>>()
            .nullHandleLine(93)
            .propertyIdLine(1080)
            .constructor<>()
            .constructor<UseCase, UseCase>("includingCase", "addition")
            .property<UseCase>(1, "includingCase", one)
            .property<UseCase>(2, "addition", one);
    return binding;
}

} // namespace umlmm::hb
