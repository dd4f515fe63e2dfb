/*
 * Describes Property, with its two bases, seventeen numbered entries and three queries, in one
 * table that is built on the first call to bindingOf and then shared. Ids 1 to 17 are in rising
 * order, which metaPropertyById relies on: it takes the id of the last property as its upper
 * bound, so 18 is refused.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

template <>
const MetaclassBinding& bindingOf<Property>() {
    // Id 2 is a redefinition of isReadOnly from StructuralFeature, yet it takes a number in this
    // class's own sequence.
    static const MetaclassBinding binding =
        Bind<Property, Extends<StructuralFeature, ConnectableElement>>()
            .nullHandleLine(95)
            .propertyIdLine(2288)
            .constructor<>()
            .property<Boolean>(1, "isDerived", one)
            .redefinition<StructuralFeature>(2, "isReadOnly")
            .property<Boolean>(3, "isDerivedUnion", one)
            .property<String>(4, "default", optional)
            .property<AggregationKind>(5, "aggregation", one)
            .property<Boolean>(6, "isComposite", one)
            .property<Class>(7, "class", optional)
            .property<Property>(8, "redefinedProperty", many)
            .property<Association>(9, "owningAssociation", optional)
            .property<DataType>(10, "datatype", optional)
            .property<ValueSpecification>(11, "defaultValue", optional)
            .property<Property>(12, "opposite", optional)
            .property<Property>(13, "subsettedProperty", many)
            .property<Association>(14, "association", optional)
            .property<Property>(15, "qualifier", many)
            .property<Property>(16, "associationEnd", optional)
            .property<Interface>(17, "interface", optional)
            .query<queries::isConsistentWith>("isConsistentWith", "redefinee")
            .query<queries::subsettingContext>("subsettingContext")
            .query<queries::isNavigable>("isNavigable");
    return binding;
}

} // namespace umlmm::hb
