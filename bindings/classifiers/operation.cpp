/*
 * Binds Operation beneath BehavioralFeature, adding result details, conditions and links to its
 * possible owners.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Operation>() {
    // class, datatype and interface are the reverse of ownedOperation on Class, DataType and
    // Interface; each is optional, so code has to test which one is present. lower, upper and type
    // can be empty too. Rows 13 and 14 redefine inherited properties yet share the numbering,
    // which places interface at 15.
    static const MetaclassBinding binding =
        Bind<Operation, Extends<BehavioralFeature>>()
            .nullHandleLine(93)
            .propertyIdLine(2004)
            .constructor<>()
            .property<Boolean>(1, "isQuery", one)
            .property<Boolean>(2, "isOrdered", one)
            .property<Boolean>(3, "isUnique", one)
            .property<Integer>(4, "lower", optional)
            .property<UnlimitedNatural>(5, "upper", optional)
            .property<Class>(6, "class", optional)
            .property<Constraint>(7, "precondition", many)
            .property<Constraint>(8, "postcondition", many)
            .property<Operation>(9, "redefinedOperation", many)
            .property<DataType>(10, "datatype", optional)
            .property<Constraint>(11, "bodyCondition", optional)
            .property<Type>(12, "type", optional)
            .redefinition<BehavioralFeature>(13, "ownedParameter")
            .redefinition<BehavioralFeature>(14, "raisedException")
            .property<Interface>(15, "interface", optional)
            .query<queries::isConsistentWith>("isConsistentWith", "redefinee")
            .query<queries::returnResult>("returnResult");
    return binding;
}

} // namespace umlmm::hb
