/*
 * Stores numbers and texts as objects tied to a data type, and keeps a list of the living data
 * types to tell whether a host class belongs to one. Values enter through make and are read back
 * through of, which accepts only this class with the very same type instance.
 */
#include "platform/tqv/value_object.h"

#include "platform/tqv/lasting.h"

#include <algorithm>
#include <vector>

namespace TQV {

using NSInterface::DataTypeIntf;

namespace {

// Initialised at compile time, so data types built during static initialisation can already
// register here.
constinit Lasting<std::vector<const DataTypeIntf*>> dataTypes;

[[noreturn, gnu::cold]] void refuseAs(const DataTypeIntf& type, const ImmutableObject& object) {
    const std::string found = object ? "a " + object.getMetaType().intf()->name() : "a null object";
    fail("Expected a value of " + type.name() + ", not " + found);
}

} // namespace

DataTypeIntf::DataTypeIntf(std::string name, PackageIntf& owner, std::string valueClass)
    : Castable(BuiltInClass::DataType, std::move(name), owner), valueClass_(std::move(valueClass)) {
    dataTypes.object.push_back(this);
}

DataTypeIntf::~DataTypeIntf() {
    std::erase(dataTypes.object, this);
}

bool DataTypeIntf::isValueClass(const std::string& hostClass) {
    return std::ranges::any_of(dataTypes.object,
                               [&](const auto* type) { return type->valueClass_ == hostClass; });
}

Object ValueObject::make(const DataTypeIntf& type, std::int64_t number, std::u16string_view text) {
    return {new ValueObject(type, number, text), Deviant()};
}

ValueObject::ValueObject(const DataTypeIntf& type, std::int64_t number, std::u16string_view text)
    : type_(type), number_(number) {
    // A text of 20 code units fits inside the object, while one of 21 goes to the heap. text_
    // points at whichever copy was made, so it stays valid as long as the object does.
    if (text.size() <= shortText_.size()) {
        text_ = {shortText_.data(), text.copy(shortText_.data(), text.size())};
    } else {
        longText_ = std::make_unique<const std::u16string>(text);
        text_ = *longText_;
    }
}

const ValueObject& ValueObject::of(const ImmutableObject& object, const DataTypeIntf& type) {
    const NSInterface::ObjectIntf* found = object.intf();
    // The exact class is tested before the cast that reads type_. Types are compared by address,
    // so an equal name is not enough.
    if (!found || typeid(*found) != typeid(ValueObject) ||
        &static_cast<const ValueObject*>(found)->type_ != &type) {
        refuseAs(type, object);
    }
    return *static_cast<const ValueObject*>(found);
}

const char* ValueObject::getXobjName(bool /*immutable*/) const {
    return type_.valueClass().c_str();
}

ImmutableType ValueObject::getMetaType(Deviant /*deviant*/) const {
    return {const_cast<DataTypeIntf*>(&type_), metaDeviant()};
}

} // namespace TQV
