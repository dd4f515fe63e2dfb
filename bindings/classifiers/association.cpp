/*
 * Binds Association, which is both a Relationship and a Classifier, and exposes its ends.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Association>() {
    // Three rows hold Property collections: ownedEnd, memberEnd and navigableOwnedEnd. endType is
    // readOnly and holds Type, so it cannot be edited here. In UML, owned ends are also member
    // ends.
    static const MetaclassBinding binding = Bind<Association, Extends<Relationship, Classifier>>()
                                                .nullHandleLine(93)
                                                .propertyIdLine(1818)
                                                .constructor<>()
                                                .property<Boolean>(1, "isDerived", one)
                                                .property<Property>(2, "ownedEnd", many)
                                                .property<Type>(3, "endType", many, readOnly)
                                                .property<Property>(4, "memberEnd", many)
                                                .property<Property>(5, "navigableOwnedEnd", many);
    return binding;
}

} // namespace umlmm::hb
