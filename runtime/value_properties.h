#pragma once

// The properties whose values are Booleans, Integers, Strings, enumerations or unlimited naturals.

#include "platform/tqv_hb/property.h"
#include "platform/umlmm/value_types.h"
#include "runtime/conversions.h"

namespace TQV::hb {

/// What the Boolean, Integer and String properties check before they convert a value.
class CheckedProperty : public TqvhbProperty {
public:
    using TqvhbProperty::TqvhbProperty;

protected:
    /// The element behind a host object, if this property may be set through that view. A
    /// multi-valued property is refused at `where`, a read-only one on the line after it.
    ClassObject elementToSet(xobj::ZAZInterface* object, Location where) const;

    bool isSet(const ClassObject& element) const;
    Object get(const ClassObject& element) const;
    void set(const ClassObject& element, const Object& value) const;
    void unset(const ClassObject& element) const;

private:
    /// The host type of one value that is present.
    static xobj::ZAZInterned valueTypeOf(xobj::ZAZInterned hostType);

    xobj::ZAZInterned valueType_ = valueTypeOf(getDataType());
    xobj::ZAZInterned elementType_ = umlmm::hb::internName("TQV.ClassObject");
};

/// A Boolean or an Integer that is always present. It travels in the host value itself.
template <class T>
class TqvhbPrimitiveProperty final : public CheckedProperty {
public:
    using CheckedProperty::CheckedProperty;

    void setValue(xobj::ZAZInterface* object, xobj::ZAZValue value) override;
    void releaseValue(xobj::ZAZInterface* /*object*/, xobj::ZAZValue /*value*/) override {}
    xobj::ZAZValue getSingleValuedValue(ClassObject& element) override;
};

/// A Boolean or an Integer that may be absent. It travels in an array of no element or of one.
template <class T>
class TqvhbOptionalPrimitiveProperty final : public CheckedProperty {
public:
    using CheckedProperty::CheckedProperty;

    void setValue(xobj::ZAZInterface* object, xobj::ZAZValue value) override;
    xobj::ZAZValue getSingleValuedValue(ClassObject& element) override;
};

/// An unset text reads as the empty one, and the empty one unsets a text that may be absent.
template <class T>
class TqvhbStringProperty final : public CheckedProperty {
public:
    using CheckedProperty::CheckedProperty;

    void setValue(xobj::ZAZInterface* object, xobj::ZAZValue value) override;
    xobj::ZAZValue getSingleValuedValue(ClassObject& element) override;
};

/// The marshaler of an enumeration or of UnlimitedNatural.
template <class T>
class PropHelper final : public PropHelperBase {
public:
    xobj::ZAZValue unboxAndReturn(Object object, const char* hostTypeName) override {
        return umlmm::hb::HostType<T>::toHost(T(object), umlmm::hb::internConstant(hostTypeName));
    }

    bool boxAndSet(ClassObject* element, xobj::ZAZValue& value, const IntrospectiveMethods* methods,
                   unsigned id) override {
        if (umlmm::hb::hostArrayElementCount(value.array) == 0) {
            return false;
        }
        const Object object = umlmm::hb::HostType<T>::fromHost(value, {});
        methods->set(&element->checked(), element->deviant(), id, &object);
        return true;
    }
};

} // namespace TQV::hb
