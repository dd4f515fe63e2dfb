/*
 * Binds DataType beneath Classifier with its own attributes and operations; Enumeration extends
 * it.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<DataType>() {
    // inherit is registered again with the same name and argument as in Classifier, so the entry
    // in this table covers DataType itself.
    static const MetaclassBinding binding = Bind<DataType, Extends<Classifier>>()
                                                .nullHandleLine(92)
                                                .propertyIdLine(1713)
                                                .constructor<>()
                                                .property<Property>(1, "ownedAttribute", many)
                                                .property<Operation>(2, "ownedOperation", many)
                                                .query<queries::inherit>("inherit", "inhs");
    return binding;
}

} // namespace umlmm::hb
