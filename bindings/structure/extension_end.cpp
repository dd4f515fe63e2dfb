/*
 * Describes ExtensionEnd, a Property whose two numbered entries are both redefinitions. Their
 * template argument names the ancestor that the property comes from, MultiplicityElement for lower
 * and TypedElement for type, and not the type of the value.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<ExtensionEnd>() {
    static const MetaclassBinding binding = Bind<ExtensionEnd, Extends<Property>>()
                                                .nullHandleLine(93)
                                                .propertyIdLine(2272)
                                                .constructor<>()
                                                .constructor<Stereotype>("type")
                                                .redefinition<MultiplicityElement>(1, "lower")
                                                .redefinition<TypedElement>(2, "type")
                                                .query<queries::lowerBound>("lowerBound");
    return binding;
}

} // namespace umlmm::hb
