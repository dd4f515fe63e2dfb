#pragma once

// Values of data types, as objects.

#include "platform/host/recycled.h"
#include "platform/tqv/object.h"

#include <memory>

namespace TQV {

class ValueObject;

namespace NSInterface {

class DataTypeIntf : public Castable<DataTypeIntf, TypeIntf> {
public:
    ~DataTypeIntf() override;

    /// Raises, and says why, for a text that names no value of this type.
    virtual Object parse(const std::u16string& text) const = 0;
    virtual std::u16string format(const ValueObject& value) const = 0;

    /// The host class of the values.
    const std::string& valueClass() const { return valueClass_; }
    static bool isValueClass(const std::string& hostClass);

    /// The host class of values whose type has none of its own.
    static constexpr const char* primitiveValueClass = "TQV.PrimitiveValue";

protected:
    DataTypeIntf(std::string name, PackageIntf& owner, std::string valueClass);

private:
    std::string valueClass_;
};

} // namespace NSInterface

using ImmutableDataType = ImmutableHandle<NSInterface::DataTypeIntf>;

/// An unchangeable value: a number or a text, whose meaning is its type's.
class ValueObject final : public Castable<ValueObject, Counted<NSInterface::ObjectIntf>>,
                          public xobj::Recycled<ValueObject> {
public:
    static Object make(const NSInterface::DataTypeIntf& type, std::int64_t number,
                       std::u16string_view text = {});

    /// Raises unless the object is a value of this type.
    static const ValueObject& of(const ImmutableObject& object,
                                 const NSInterface::DataTypeIntf& type);

    const NSInterface::DataTypeIntf& type() const { return type_; }
    std::int64_t number() const { return number_; }
    std::u16string_view text() const { return text_; }

    const char* getXobjName(bool immutable) const override;
    ImmutableType getMetaType(Deviant deviant) const override;

private:
    ValueObject(const NSInterface::DataTypeIntf& type, std::int64_t number,
                std::u16string_view text);

    const NSInterface::DataTypeIntf& type_;
    std::int64_t number_;
    std::u16string_view text_; ///< In one of the next two: most names need no allocation.
    std::array<char16_t, 20> shortText_;
    std::unique_ptr<const std::u16string> longText_;
};

} // namespace TQV
