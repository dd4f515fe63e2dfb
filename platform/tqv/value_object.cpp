#include "platform/tqv/value_object.h"

#include "platform/tqv/lasting.h"

#include <algorithm>
#include <vector>

namespace TQV {

using NSInterface::DataTypeIntf;

namespace {

constinit Lasting<std::vector<const DataTypeIntf*>> dataTypes;

[[noreturn]] void refuseAs(const DataTypeIntf& type, const ImmutableObject& object) {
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

Object ValueObject::make(const DataTypeIntf& type, std::int64_t number, std::u16string text) {
    return {new ValueObject(type, number, std::move(text)), Deviant()};
}

const ValueObject& ValueObject::of(const ImmutableObject& object, const DataTypeIntf& type) {
    const auto* value = narrow<ValueObject>(object.intf());
    if (!value || &value->type_ != &type) {
        refuseAs(type, object);
    }
    return *value;
}

const char* ValueObject::getXobjName(bool /*immutable*/) const {
    return type_.valueClass().c_str();
}

ImmutableType ValueObject::getMetaType(Deviant /*deviant*/) const {
    return {const_cast<DataTypeIntf*>(&type_), metaDeviant()};
}

} // namespace TQV
