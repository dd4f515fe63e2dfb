#pragma once

// For host programs: an owning host value.

#include "platform/host/error.h"
#include "platform/host/object.h"

#include <array>
#include <concepts>
#include <iosfwd>
#include <vector>

namespace xobj {

namespace internal {
class Dispatcher;
}

/// A logical, an integer, a text, an object, an array of these, or empty. Copies of an object are
/// the same object, which lives until the last of them is gone.
class Value {
public:
    /// The empty array, which fits every type but the two scalars.
    Value() noexcept : Value(internal::Matrix::untypedEmpty()) {}
    template <std::same_as<bool> Bool> // No pointer or number turns into a logical by accident.
    Value(Bool logical) noexcept : cell_{.raw = logical}, kind_(Kind::Logical) {}
    Value(int integer) noexcept : cell_{.raw = integer}, kind_(Kind::Integer) {}
    Value(double) = delete; // It would be cut to an integer.
    Value(const char* utf8) : Value(std::string_view(utf8)) {}
    Value(const std::string& utf8) : Value(std::string_view(utf8)) {}
    Value(std::string_view utf8) : Value(haCreateString(utf8)) {}
    Value(const std::u16string& text) : Value(haCreateString_UTF16(text)) {}

    /// A row of logicals, of integers or of objects.
    static Value row(const std::vector<Value>& elements);

    Value(const Value& other) noexcept : cell_(other.cell_), kind_(other.kind_) {
        if (kind_ == Kind::Array) {
            cell_.array->retain();
        }
    }
    Value(Value&& other) noexcept : cell_(other.cell_), kind_(other.kind_) {
        other.cell_.raw = 0;
        other.kind_ = Kind::Logical;
    }
    Value& operator=(Value other) noexcept {
        std::swap(cell_, other.cell_);
        std::swap(kind_, other.kind_);
        return *this;
    }
    ~Value() {
        if (kind_ == Kind::Array) {
            cell_.array->release();
        }
    }

    /// Calls a method of the object's class. An empty result of a call or a property still knows
    /// its class, so that `isvalid` can be asked of it.
    template <class... Arguments>
    Value call(std::string_view method, const Arguments&... arguments) const {
        return apply(method, std::array<Value, 1 + sizeof...(Arguments)>{*this, arguments...});
    }
    Value get(std::string_view property) const;
    void set(std::string_view property, const Value& value) const;

    /// The elements of an object that has the methods `size` and `at`, as they are now.
    std::vector<Value> items() const;

    bool isEmpty() const;
    /// The class of an object, or the type of any other value.
    std::string className() const;
    /// Whether the value is an object of the named class or of a subclass.
    bool isA(std::string_view className) const;

    // These raise if the value is of another type.
    bool asBool() const;
    int asInt() const;
    std::string asString() const;
    std::u16string asUtf16() const;

    /// Objects are equal when they are the same object; all empty values are equal.
    bool operator==(const Value& other) const;

private:
    friend internal::Dispatcher;
    enum class Kind : std::uint8_t { Logical, Integer, Array };

    /// Takes over one reference.
    explicit Value(haArray_tag* array) noexcept : cell_{.array = array}, kind_(Kind::Array) {}

    static Value apply(std::string_view method, std::span<const Value> selfAndArguments);
    ZAZInterface* object() const {
        const bool isObject = kind_ == Kind::Array && cell_.array->isHostObject();
        return isObject ? static_cast<ZAZInterface*>(cell_.array) : nullptr;
    }
    const internal::Matrix* matrix() const {
        const bool isMatrix = kind_ == Kind::Array && !cell_.array->isHostObject();
        return isMatrix ? static_cast<const internal::Matrix*>(cell_.array) : nullptr;
    }
    Value elementAt(std::size_t index) const;
    [[noreturn]] void refuseAs(const char* expected) const;

    ZAZValue cell_;
    Kind kind_;
};

std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace xobj
