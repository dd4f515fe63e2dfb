/*
 * Builds one lasting type object for each UML value type and routes the conversions between C++
 * values, texts and TQV::Object through it. On first use typeOf has makeType choose a literal,
 * number or text type, whose constructor asks MetaPackage for its owner, so the package exists
 * before any type. Boolean and enumeration values become objects by looking up a literal made with
 * the type; numbers and strings call ValueObject::make at each conversion. On the way back,
 * numberIn or the object's text supplies the value.
 */
#include "platform/umlmm/value_types.h"

#include "platform/host/unicode.h"
#include "platform/tqv/lasting.h"
#include "platform/tqv/ref_instances.h"
#include "platform/umlmm/data_types.h"

#include <charconv>
#include <span>
#include <vector>

namespace umlmm {

using TQV::Object;
using TQV::ValueObject;
using TQV::NSInterface::DataTypeIntf;

TQV::ImmutablePackage MetaPackage() {
    static TQV::Lasting<TQV::NSInterface::PackageIntf> package("umlmm");
    return {&package.object, TQV::metaDeviant()};
}

namespace {

template <class Number>
std::optional<Number> parseDecimal(std::string_view text) {
    // Must be set before the call: from_chars leaves it untouched when it fails.
    Number number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Requiring the whole text to be consumed turns down "12a", where parsing stops at the "a".
    // Empty text, a leading blank or "+", and a number too large for the type fail too; "-" passes
    // only for a signed type.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::optional<UnlimitedNatural> parseUnlimitedNatural(std::string_view text) {
    if (text == "*") {
        return UnlimitedNatural(UnlimitedNatural::unlimited);
    }
    const auto number = parseDecimal<std::uint32_t>(text);
    // The digits 4294967295 fit in 32 bits but equal the number reserved for "*", so without this
    // test they would silently mean unlimited. 4294967294 is the largest number accepted.
    if (!number || number == UnlimitedNatural::unlimited) {
        return std::nullopt;
    }
    return UnlimitedNatural(*number);
}

// Serves both number types. The 64-bit parameter keeps them apart: an Integer of -1 stays -1 and
// prints as "-1", whereas in 32 unsigned bits it would equal unlimited and print as "*".
std::string formatNumber(std::int64_t number) {
    return number == UnlimitedNatural::unlimited ? "*" : std::to_string(number);
}

class MetamodelType : public DataTypeIntf {
public:
    explicit MetamodelType(std::string_view name, std::string valueClass = primitiveValueClass)
        : DataTypeIntf(std::string(name), *MetaPackage().intf(), std::move(valueClass)) {}

protected:
    // Quotes at most the first 100 UTF-16 units of the text. Being noreturn, it lets each parse
    // end without a return value on the failing path.
    [[noreturn]] void refuse(const std::u16string& text, const std::string& expected) const {
        TQV::fail("'" + TQV::shown(std::u16string_view(text).substr(0, 100)) + "' is no " + name() +
                  ": expected " + expected);
    }
};

/// A type with a few named values, numbered from 0: an enumeration, or Boolean.
class LiteralType final : public MetamodelType {
public:
    LiteralType(std::string_view name, std::string valueClass,
                std::span<const char* const> spellings)
        : MetamodelType(name, std::move(valueClass)), exemptions_(spellings.size()) {
        for (const char* spelling : spellings) {
            // The size before the push is the literal's number, so numbers follow the order of the
            // spellings: for Boolean, "false" gets 0 and "true" 1.
            literals_.push_back(
                ValueObject::make(*this, std::ssize(literals_), xobj::toUtf16(spelling)));
        }
    }

    // Unchecked: the number must be below the count of spellings.
    const Object& literal(std::size_t number) const { return literals_[number]; }

    // Compares exactly, including case, and returns the shared literal. The spellings passed on
    // the way are gathered for the message, so "maybe" as a Boolean is refused with "expected one
    // of false, true".
    Object parse(const std::u16string& text) const override {
        std::string known;
        for (const Object& literal : literals_) {
            const std::u16string_view spelling = ValueObject::of(literal, *this).text();
            if (spelling == text) {
                return literal;
            }
            known += (known.empty() ? "one of " : ", ") + xobj::toUtf8(spelling);
        }
        refuse(text, known);
    }

    std::u16string format(const ValueObject& value) const override {
        return std::u16string(value.text());
    }

private:
    std::vector<Object> literals_;
    std::vector<Exemption> exemptions_;
};

template <class T>
class NumberType final : public MetamodelType {
public:
    using Parser = std::optional<T> (*)(std::string_view);

    NumberType(Parser parser, const char* expected)
        : MetamodelType(T::name), parser_(parser), expected_(expected) {}

    Object parse(const std::u16string& text) const override {
        const std::optional<T> value = parser_(xobj::toUtf8(text));
        if (!value) {
            refuse(text, expected_);
        }
        // Converts through T's operator Object, which gets its type from typeOf<T> and not from
        // this object.
        return *value;
    }

    std::u16string format(const ValueObject& value) const override {
        return xobj::toUtf16(formatNumber(value.number()));
    }

private:
    Parser parser_;
    // Only the pointer is kept, so the text must outlive the type; makeType passes string
    // literals.
    const char* expected_;
};

class TextType final : public MetamodelType {
public:
    TextType() : MetamodelType(String::name) {}

    // Accepts every text, the empty one included, so it has no call to refuse.
    Object parse(const std::u16string& text) const override { return String::objectOf(text); }
    std::u16string format(const ValueObject& value) const override {
        return std::u16string(value.text());
    }
};

// The result initializes the static in lastingType directly, without a copy. The last branch is
// meant for String alone: a new value type that is neither an enumeration nor named here would
// also get a TextType, under the name of String.
template <class T>
auto makeType() {
    if constexpr (IsEnumeration<T>) {
        return TQV::Lasting<LiteralType>(T::name, "umlmm." + std::string(T::name), T::spellings);
    } else if constexpr (std::is_same_v<T, Boolean>) {
        return TQV::Lasting<LiteralType>(T::name, DataTypeIntf::primitiveValueClass,
                                         std::array{"false", "true"});
    } else if constexpr (std::is_same_v<T, Integer>) {
        return TQV::Lasting<NumberType<T>>(impl::parseInteger, "a decimal number of 32 bits");
    } else if constexpr (std::is_same_v<T, UnlimitedNatural>) {
        return TQV::Lasting<NumberType<T>>(parseUnlimitedNatural, "* or a number below 4294967295");
    } else {
        return TQV::Lasting<TextType>();
    }
}

template <class T>
[[gnu::cold, gnu::noinline]] auto* lastingType() {
    // Built once, on the first call; later calls return the same address, which typeOf then keeps
    // in its own pointer.
    static auto type = makeType<T>();
    return &type.object;
}

/// Every value that is read or written needs its type, so this is kept small enough to inline.
template <class T>
auto& typeOf() {
    static constinit decltype(lastingType<T>()) type = nullptr;
    if (!type) {
        type = lastingType<T>();
    }
    return *type;
}

// For an enumeration or Boolean this is the literal's index, for the number types the value
// itself.
template <class T>
std::int64_t numberIn(const Object& object) {
    return ValueObject::of(object, typeOf<T>()).number();
}

class UnlimitedNaturalInfo final : public VOXA::TypeInfo {
    std::string convertToString(const VOXA::any& value) const override {
        return formatNumber(value.as<UnlimitedNatural>().value());
    }

    // Unlike NumberType::parse, reports bad text through the error holder and returns an empty any
    // instead of raising.
    VOXA::any convertFromString(const std::string& text, VOXA::ErrorHolder& errors) const override {
        if (const auto value = parseUnlimitedNatural(text)) {
            return VOXA::any::of(*value);
        }
        errors.setError();
        return {};
    }
};

} // namespace

Boolean::Boolean(const Object& object) : value_(numberIn<Boolean>(object) != 0) {}

Boolean::operator Object() const {
    return typeOf<Boolean>().literal(value_ ? 1 : 0);
}

Integer::Integer(const Object& object)
    : value_(static_cast<std::int32_t>(numberIn<Integer>(object))) {}

Integer::operator Object() const {
    return ValueObject::make(typeOf<Integer>(), value_);
}

// The object holds unlimited as the positive 64-bit number 4294967295, so narrowing to 32 unsigned
// bits gives back the same value.
UnlimitedNatural::UnlimitedNatural(const Object& object)
    : value_(static_cast<std::uint32_t>(numberIn<UnlimitedNatural>(object))) {}

UnlimitedNatural::operator Object() const {
    return ValueObject::make(typeOf<UnlimitedNatural>(), value_);
}

const VOXA::TypeInfo& UnlimitedNatural::getTypeInfo() {
    static const UnlimitedNaturalInfo info;
    return info;
}

String::String(const Object& object)
    : TQV::String(ValueObject::of(object, typeOf<String>()).text()) {}

Object String::objectOf(std::u16string_view text) {
    // The number is a filler 0, since a string's value lies in its text.
    return ValueObject::make(typeOf<String>(), 0, text);
}

template <class Literals>
EnumerationValue<Literals>::EnumerationValue(int number) : value_(static_cast<Value>(number)) {
    // The cast precedes this check, but a failure here leaves the constructor, so no value with a
    // bad number comes into being. With four spellings, 0 to 3 pass and 4 raises.
    TQV::require(number >= 0 && number < std::ssize(Literals::spellings),
                 "The enumeration has no literal of this number");
}

template <class Literals>
EnumerationValue<Literals>::EnumerationValue(const Object& object)
    : value_(static_cast<Value>(numberIn<EnumerationValue>(object))) {}

template <class Literals>
EnumerationValue<Literals>::operator Object() const {
    return typeOf<EnumerationValue>().literal(value_);
}

template <class Literals>
EnumerationValue<Literals> EnumerationValue<Literals>::fromString(const std::string& text) {
    // The text goes to the literal object and from there back to its number: "protected" as a
    // VisibilityKind finds literal 2, which is Protected.
    return EnumerationValue(typeOf<EnumerationValue>().parse(xobj::toUtf16(text)));
}

template <class Literals>
TQV::String EnumerationValue<Literals>::toString() const {
    return TQV::String(xobj::toUtf16(Literals::spellings[value_]));
}

template <class Literals>
TQV::ImmutableDataType EnumerationValue<Literals>::MetaDataType() {
    return {&typeOf<EnumerationValue>(), TQV::metaDeviant()};
}

// The members of the template are defined in this file, so other files can link only against the
// instantiations made here.
#define UMLMM_INSTANTIATE(Name) template class EnumerationValue<literals::Name>;
UMLMM_ENUMERATIONS(UMLMM_INSTANTIATE)

std::optional<Integer> impl::parseInteger(std::string_view text) {
    const auto number = parseDecimal<std::int32_t>(text);
    return number ? std::optional(Integer(*number)) : std::nullopt;
}

// Expands to one test for each value type, matching the exact name. typeOf runs only in the branch
// that matches, so a lookup doesn't build the other types.
std::optional<impl::ValueType> impl::valueTypeNamed(std::string_view name) {
#define UMLMM_TRY(T)                                                        \
    if (name == T::name) {                                                  \
        return ValueType{&typeOf<T>(), &TQV::Generic::manageBoxedValue<T>}; \
    }
    UMLMM_VALUE_TYPES(UMLMM_TRY)
    return std::nullopt;
}

} // namespace umlmm

// Stands outside the namespace, hence the qualified umlmm::T.
#define UMLMM_INSTANTIATE_BOX(T) TQV_INSTANTIATE_BOX(umlmm::T)
UMLMM_VALUE_TYPES(UMLMM_INSTANTIATE_BOX)
