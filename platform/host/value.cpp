/*
 * Builds, reads, compares and prints values, each of which is a raw scalar or refers to an array,
 * as kind_ tells. The typed readings convert nothing: they check what the value holds and raise an
 * Error that describes it if it does not fit. Method calls and property access are passed on to
 * the Dispatcher.
 */
#include "platform/host/value.h"

#include "platform/host/dispatcher.h"
#include "platform/host/unicode.h"

#include <ostream>

namespace xobj {

using internal::Dispatcher;
using internal::Matrix;

// The first element decides what the row holds, and the others must match it: true followed by 3
// raises in asBool. Elements of kind Array must each be a host object.
Value Value::row(const std::vector<Value>& elements) {
    if (elements.empty()) {
        return {};
    }
    if (elements.front().kind_ == Kind::Array) {
        std::vector<ZAZInterface*> objects;
        for (const Value& element : elements) {
            // emplace_back returns the pointer just stored, which is null for an element that is
            // no host object.
            if (!objects.emplace_back(element.object())) {
                element.refuseAs("an object");
            }
        }
        return Value(Matrix::createRow(objects));
    }
    const bool logical = elements.front().kind_ == Kind::Logical;
    Value row(Matrix::create(logical ? haClassID::Logical : haClassID::Int32, 1, elements.size()));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (logical) {
            row.matrix()->elements<bool>()[i] = elements[i].asBool();
        } else {
            row.matrix()->elements<std::int32_t>()[i] = elements[i].asInt();
        }
    }
    return row;
}

Value Value::apply(std::string_view method, std::span<const Value> selfAndArguments) {
    return Dispatcher::callOn(method, selfAndArguments);
}

Value Value::get(std::string_view property) const {
    return Dispatcher::get(*this, property);
}

void Value::set(std::string_view property, const Value& value) const {
    Dispatcher::set(*this, property, value);
}

// Reads a collection through its own methods, so its class needs both size and at. Positions count
// from 1: a size of 3 asks for 1, 2 and 3.
std::vector<Value> Value::items() const {
    std::vector<Value> items;
    const int size = call("size").asInt();
    items.reserve(size);
    for (int index = 1; index <= size; ++index) {
        items.push_back(call("at", index));
    }
    return items;
}

// Counts from 0. The index is not checked for logical, int32 and char arrays, so callers must keep
// it below count().
Value Value::elementAt(std::size_t index) const {
    switch (cell_.array->classID()) {
    case haClassID::Logical:
        return matrix()->elements<bool>()[index];
    case haClassID::Int32:
        return matrix()->elements<std::int32_t>()[index];
    case haClassID::Char:
        return matrix()->elements<char16_t>()[index];
    default:
        // Raises if the array holds no objects or the index is too high. The reference that
        // release gives up passes to the new Value.
        return Value(omGetArrayElement(cell_.array, index).release());
    }
}

bool Value::isEmpty() const {
    return matrix() && matrix()->count() == 0;
}

std::string Value::className() const {
    if (kind_ != Kind::Array) {
        return kind_ == Kind::Logical ? "logical scalar" : "int32 scalar";
    }
    if (object()) {
        // An object that outlives its host has lost its class.
        return object()->hostClass() ? object()->hostClass()->name().text() : "expired object";
    }
    switch (cell_.array->classID()) {
    case haClassID::Logical:
        return "logical array";
    case haClassID::Int32:
        return "int32 array";
    case haClassID::Char:
        return "char";
    case haClassID::Object:
        return "object array";
    default:
        return matrix()->type().empty() ? "empty array" : matrix()->type().text();
    }
}

// An object is also an instance of its own class, since a lineage includes the class itself. A
// name that was never interned has no entry and gives false, as do scalars, arrays and expired
// objects.
bool Value::isA(std::string_view className) const {
    const internal::NameEntry* type = internal::findInterned(className).entry();
    return type && object() && object()->hostClass() && object()->hostClass()->descendsFrom(*type);
}

void Value::refuseAs(const char* expected) const {
    throw Error(std::string("Expected ") + expected + ", not " + Dispatcher::describe(*this));
}

bool Value::asBool() const {
    if (kind_ != Kind::Logical) {
        refuseAs("a logical scalar");
    }
    return cell_.raw != 0;
}

int Value::asInt() const {
    if (kind_ != Kind::Integer) {
        refuseAs("an int32 scalar");
    }
    return static_cast<int>(cell_.raw);
}

std::u16string Value::asUtf16() const {
    // An empty array of whatever class passes as text; anything else must be a char array.
    if (!isEmpty() && (!matrix() || matrix()->classID() != haClassID::Char)) {
        refuseAs("text");
    }
    return std::u16string(::matrix::get_ustring(cell_.array));
}

std::string Value::asString() const {
    return toUtf8(asUtf16());
}

// Host objects are equal only if they are the same object, and scalars only if their kinds agree
// too. Arrays compare by count and elements, not by dimensions, and two empty ones are equal
// whatever their classes.
bool Value::operator==(const Value& other) const {
    if (!matrix() || !other.matrix()) {
        return kind_ == other.kind_ &&
               (kind_ == Kind::Array ? object() == other.object() : cell_.raw == other.cell_.raw);
    }
    const std::size_t count = matrix()->count();
    bool equal = count == other.matrix()->count() &&
                 (count == 0 || matrix()->classID() == other.matrix()->classID());
    for (std::size_t i = 0; equal && i < count; ++i) {
        equal = elementAt(i) == other.elementAt(i);
    }
    return equal;
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    const std::string type = value.className();
    if (type == "logical scalar") {
        return stream << (value.asBool() ? "true" : "false");
    }
    if (type == "int32 scalar") {
        return stream << value.asInt();
    }
    // Tested before isEmpty, so an empty char array prints nothing rather than "[]".
    if (type == "char") {
        return stream << value.asString();
    }
    return value.isEmpty() ? stream << "[]" : stream << '<' << type << '>';
}

} // namespace xobj
