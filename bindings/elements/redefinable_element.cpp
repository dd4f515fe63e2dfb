/*
 * Binds RedefinableElement, where isLeaf is the one property not marked readOnly.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<RedefinableElement>() {
    // The first query calls its argument redefinee and the second redefined, so a failure from
    // checkNullArgument tells which role was null.
    static const MetaclassBinding binding =
        Bind<RedefinableElement, Extends<NamedElement>>()
            .nullHandleLine(92)
            .propertyIdLine(1038)
            .property<Boolean>(1, "isLeaf", one)
            .property<RedefinableElement>(2, "redefinedElement", many, readOnly)
            .property<Classifier>(3, "redefinitionContext", many, readOnly)
            .query<queries::isConsistentWith>("isConsistentWith", "redefinee")
            .query<queries::isRedefinitionContextValid>("isRedefinitionContextValid", "redefined");
    return binding;
}

} // namespace umlmm::hb
