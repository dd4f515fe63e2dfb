/*
 * Describes Element as a root metaclass, as its empty Extends list shows. The ownership links are
 * readOnly, while ownedComment is not. Package binds a mustBeOwned query of its own.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Element>() {
    static const MetaclassBinding binding =
        Bind<Element, Extends<>>()
            .nullHandleLine(92)
            .propertyIdLine(671)
            .property<Element>(1, "ownedElement", many, readOnly)
            .property<Element>(2, "owner", optional, readOnly)
            .property<Comment>(3, "ownedComment", many)
            .query<queries::allOwnedElements>("allOwnedElements")
            .query<queries::mustBeOwned>("mustBeOwned");
    return binding;
}

} // namespace umlmm::hb
