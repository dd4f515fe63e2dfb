/*
 * Describes ExtensionPoint, a RedefinableElement built empty or from its UseCase; after the
 * constructor without arguments, useCase, which has multiplicity one, is left to be set.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ExtensionPoint>() {
    static const MetaclassBinding binding = Bind<ExtensionPoint, Extends<RedefinableElement>>()
                                                .propertyIdLine(1081)
                                                .constructor<>()
                                                .constructor<UseCase>("useCase")
                                                .property<UseCase>(1, "useCase", one);
    return binding;
}

} // namespace umlmm::hb
