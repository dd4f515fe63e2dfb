/*
 * Turns one property record of a binding table into a host property of the read-only class. The
 * tables store addReferenceProperty or addValueProperty<T> as the record's adder, and
 * ImmutableMetaclassWrapper::initializeClass calls it with the factory for its class. For values,
 * the multiplicity is tested first, at run time, and the C++ type then selects the kind of host
 * property at compile time.
 */
#include "bindings/pattern/properties.h"

#include "runtime/value_properties.h"
#include "values/conversions.h"

namespace umlmm::hb {

using namespace TQV::hb;

namespace {

constexpr auto noAttributes = xobj::factory::PropertyAttributes::none;

template <class HostProperty>
void addOwn(const TqvhbPropertyFactory& factory, const PropertyBinding& property,
            const char* hostType) {
    // This goes past the factory's own methods and hands the new property over to the host class.
    factory.hostClass->addProperty(std::make_unique<HostProperty>(
        factory.ownerClass, property.name, factory.methods, property.id, hostType,
        property.multiplicity, property.mutability, noAttributes));
}

void addValueSequence(const TqvhbPropertyFactory& factory, const PropertyBinding& property) {
    const std::string hostType = "umlmm.ImmutableSequenceOf" + std::string(property.typeName);
    factory.PrimitiveSequence(property.name, property.multiplicity, property.mutability,
                              property.id, hostType.c_str(), noAttributes);
}

} // namespace

void addReferenceProperty(const TqvhbPropertyFactory& factory, const PropertyBinding& property) {
    const bool isMany = property.multiplicity == Multiplicity::Many;
    // The result must be the name of a class that registration.cpp adds. For the type Package it
    // is "umlmm.ImmutableSequenceOfImmutablePackage" if many, else "umlmm.ImmutablePackage".
    const std::string hostType =
        (isMany ? "umlmm.ImmutableSequenceOfImmutable" : "umlmm.Immutable") +
        std::string(property.typeName);
    factory.ClassObject(property.name, property.multiplicity, property.mutability, property.id,
                        hostType.c_str(), noAttributes);
}

template <class T>
void addValueProperty(const TqvhbPropertyFactory& factory, const PropertyBinding& property) {
    const bool isOptional = property.multiplicity == Multiplicity::Optional;
    // Many is dealt with for every T before the choice by type, so the branches below need not
    // consider it.
    if (property.multiplicity == Multiplicity::Many) {
        addValueSequence(factory, property);
        return;
    }
    if constexpr (std::is_same_v<T, String>) {
        addOwn<TqvhbStringProperty<T>>(factory, property, "char");
    } else if constexpr (std::is_same_v<T, Boolean> || std::is_same_v<T, Integer>) {
        if (isOptional) {
            addOwn<TqvhbOptionalPrimitiveProperty<T>>(
                factory, property, std::is_same_v<T, Boolean> ? "tqvlogical" : "tqvint32");
        } else {
            addOwn<TqvhbPrimitiveProperty<T>>(factory, property, HostType<T>::name);
        }
    } else {
        const char* hostType = HostType<T>::name;
        // An optional value that is not an enumeration is declared as tqvunlimitedNatural,
        // whatever T is; an optional enumeration keeps its own host type.
        factory.DataType(property.name, property.multiplicity, property.mutability, property.id,
                         isOptional && !IsEnumeration<T> ? "tqvunlimitedNatural" : hostType,
                         std::make_unique<PropHelper<T>>(), noAttributes);
    }
}

#define KVUML_INSTANTIATE(T) \
    template void addValueProperty<T>(const TqvhbPropertyFactory&, const PropertyBinding&);
// The header only declares the template, so a value type missing from this list would fail to link
// in the tables that use it.
UMLMM_VALUE_TYPES(KVUML_INSTANTIATE)

} // namespace umlmm::hb
