#pragma once

// The host properties of model elements.

#include "platform/host/factory.h"
#include "platform/tqv/class_object.h"

namespace TQV::hb {

enum class Multiplicity : std::uint8_t { Optional, One, Many };
enum class Mutability : std::uint8_t { Settable, ReadOnly };

/// A property that is read and written through the reflection table of its class.
class TqvhbProperty : public xobj::factory::impl::PropertyImplBase {
public:
    /// Raises if the table declares the property otherwise, so that a binding cannot drift from it.
    TqvhbProperty(const char* ownerClass, const char* name, const IntrospectiveMethods* methods,
                  unsigned id, const char* hostTypeName, Multiplicity multiplicity,
                  Mutability mutability, xobj::factory::PropertyAttributes attributes);

    xobj::ZAZInterned getDataType() const final { return hostType_; }
    std::uint32_t getMemberGetAccess() const final { return 0; }
    std::uint32_t getMemberSetAccess() const final { return isReadOnly() ? 1 : 0; }
    xobj::ZAZValue getValue(xobj::ZAZInterface* object) override;
    /// Releases an array. A property whose values are raw overrides it.
    void releaseValue(xobj::ZAZInterface* object, xobj::ZAZValue value) override;

    /// A subclass overrides the one that suits its multiplicity; the other raises.
    virtual xobj::ZAZValue getSingleValuedValue(ClassObject& element);
    virtual xobj::ZAZValue getMultiValuedValue(ClassObject& element, xobj::ZAZInterface* object);

    Multiplicity multiplicity() const { return multiplicity_; }
    bool isMultiValued() const { return multiplicity_ == Multiplicity::Many; }
    bool isReadOnly() const { return mutability_ == Mutability::ReadOnly; }
    /// A text that must be present is stored when it is empty; an optional one is unset instead.
    bool keepsEmptyText() const { return multiplicity_ == Multiplicity::One; }

    /// Refuses a write through a read-only view.
    [[noreturn]] void throwSetProhibitedException() const;

protected:
    const IntrospectiveMethods& methods() const { return *methods_; }
    unsigned id() const { return id_; }

private:
    std::string ownerClass_;
    const IntrospectiveMethods* methods_;
    unsigned id_;
    xobj::ZAZInterned hostType_;
    Multiplicity multiplicity_;
    Mutability mutability_;
};

/// Converts the values of one data type for a property that the factory makes.
class PropHelperBase {
public:
    /// `hostTypeName` is a text that lasts.
    virtual xobj::ZAZValue unboxAndReturn(Object object, const char* hostTypeName) = 0;
    /// False, and nothing is set, if the host value is empty.
    virtual bool boxAndSet(ClassObject* element, xobj::ZAZValue& value,
                           const IntrospectiveMethods* methods, unsigned id) = 0;
    virtual ~PropHelperBase() = default;
};

using MetaPropertyAccessor = ImmutableProperty (*)(unsigned id);

/// Adds properties to a class under definition.
struct TqvhbPropertyFactory {
    /// A reference to one element, or to many.
    void ClassObject(const char* name, Multiplicity multiplicity, Mutability mutability,
                     unsigned id, const char* hostType,
                     xobj::factory::PropertyAttributes attributes) const;
    /// An empty value leaves such a property as it is.
    void DataType(const char* name, Multiplicity multiplicity, Mutability mutability, unsigned id,
                  const char* hostType, std::unique_ptr<PropHelperBase> marshaler,
                  xobj::factory::PropertyAttributes attributes) const;
    void PrimitiveSequence(const char* name, Multiplicity multiplicity, Mutability mutability,
                           unsigned id, const char* hostType,
                           xobj::factory::PropertyAttributes attributes) const;
    /// A read-only property whose value is the meta object that the accessor answers.
    void addMetaProperty(const char* name, MetaPropertyAccessor accessor, unsigned id) const;

    xobj::ZAZClass* hostClass;
    const char* ownerClass;
    const IntrospectiveMethods* methods;
};

/// The meta object behind a property that addMetaProperty has added; null for any other property.
ImmutableProperty metaPropertyOf(const xobj::ZAZPropInfo& property);

} // namespace TQV::hb
