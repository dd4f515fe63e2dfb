/*
 * Describes Extension, an Association built empty or from its ExtensionEnd. Both isRequired and
 * metaclass are read-only. The ownedEnd entry redefines Association's property instead of adding
 * one, yet it takes number 3 in the same sequence as the others.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Extension>() {
    static const MetaclassBinding binding = Bind<Extension, Extends<Association>>()
                                                .nullHandleLine(92)
                                                .propertyIdLine(1901)
                                                .constructor<>()
                                                .constructor<ExtensionEnd>("ownedEnd")
                                                .property<Boolean>(1, "isRequired", one, readOnly)
                                                .property<Class>(2, "metaclass", one, readOnly)
                                                .redefinition<Association>(3, "ownedEnd")
                                                .query<queries::metaclassEnd>("metaclassEnd");
    return binding;
}

} // namespace umlmm::hb
