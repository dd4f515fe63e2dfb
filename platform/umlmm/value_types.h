/*
 * Represents UML values as small C++ classes around a flag, a number or a text. An enumeration is
 * EnumerationValue derived from a struct in literals, which brings in the name, the enumerators
 * and the spellings; the enumerator's number is at once the index of its spelling and the number
 * of its object. The macro lists at the end create the aliases and drive the instantiations and
 * the lookup by name in the source file, so a new enumeration needs both a struct and an entry
 * there.
 */
#pragma once

// The four primitive types and the eight enumerations. Each converts to the TQV::Object that
// stands for it, and back; that raises for a null object and for one of another type.

#include "platform/tqv/text.h"
#include "platform/tqv/value_object.h"
#include "platform/tqv/voxa.h"

#include <array>
#include <string_view>

namespace umlmm {

/// The domain of the metamodel's interfaces.
struct VisitationDomain {};

/// The package "umlmm", which owns the metaclasses and the value types.
TQV::ImmutablePackage MetaPackage();

class Boolean {
public:
    static constexpr std::string_view name = "Boolean";

    explicit Boolean(bool value = false) : value_(value) {}
    // Explicit because reading an object can raise, while the conversion to an object below is
    // implicit.
    explicit Boolean(const TQV::Object& object);
    operator TQV::Object() const;

    bool value() const { return value_; }
    // Orders false before true.
    auto operator<=>(const Boolean&) const = default;

private:
    bool value_;
};

class Integer {
public:
    static constexpr std::string_view name = "Integer";

    explicit Integer(std::int32_t value = 0) : value_(value) {}
    explicit Integer(const TQV::Object& object);
    operator TQV::Object() const;

    std::int32_t value() const { return value_; }
    auto operator<=>(const Integer&) const = default;

private:
    std::int32_t value_;
};

/// A natural number, or "*", which is greater than all of them.
class UnlimitedNatural {
public:
    static constexpr std::string_view name = "UnlimitedNatural";
    // The largest 32-bit value, so the defaulted comparison ranks "*" above each number without a
    // special case.
    static constexpr std::uint32_t unlimited = 0xFFFFFFFF;

    // Takes any value unchecked, so passing 4294967295 means "*".
    explicit UnlimitedNatural(std::uint32_t value = 0) : value_(value) {}
    explicit UnlimitedNatural(const TQV::Object& object);
    operator TQV::Object() const;

    /// Its text is a decimal number or "*", and nothing more.
    static const VOXA::TypeInfo& getTypeInfo();

    std::uint32_t value() const { return value_; }
    auto operator<=>(const UnlimitedNatural&) const = default;

private:
    std::uint32_t value_;
};

// Adds to the base text only the name and the conversions that tie it to the UML type.
class String : public TQV::String {
public:
    static constexpr std::string_view name = "String";

    using TQV::String::String;
    explicit String(const TQV::Object& object);
    operator TQV::Object() const { return objectOf(text()); }

    // Makes the object straight from a view, so a caller with bare text needs no String first.
    static TQV::Object objectOf(std::u16string_view text);
};

/// `Literals` gives the name, the enumerators and their UML spellings.
template <class Literals>
class EnumerationValue : public Literals {
public:
    using Value = typename Literals::Value;

    // Implicit and unchecked, for enumerators such as VisibilityKind::Private. A plain int doesn't
    // convert to Value and so goes to the checked constructor below.
    EnumerationValue(Value value) : value_(value) {}
    /// Raises if no literal has this number.
    explicit EnumerationValue(int number = 0);
    explicit EnumerationValue(const TQV::Object& object);
    /// Each literal is one lasting object.
    operator TQV::Object() const;

    /// Raises, and lists the literals, for any other text.
    static EnumerationValue fromString(const std::string& text);
    TQV::String toString() const;

    static TQV::ImmutableDataType MetaDataType();
    TQV::ImmutableDataType getMetaDataType() const { return MetaDataType(); }
    // There is no unset state: a default-constructed value is literal 0.
    bool isValid() const { return true; }

    Value value() const { return value_; }
    // Both comparisons are written out because defaulted ones would also compare the Literals
    // base, which has no comparison. The order is that of the enumerators, so Public comes before
    // Private.
    bool operator==(const EnumerationValue& other) const { return value_ == other.value_; }
    auto operator<=>(const EnumerationValue& other) const { return value_ <=> other.value_; }

private:
    Value value_;
};

// Holds for the enumerations, which inherit spellings from their literals struct, and not for the
// four primitive types; makeType branches on it.
template <class T>
concept IsEnumeration = requires {
    T::spellings;
};

namespace literals {

// In this and the following structs the enumerators count from 0 and must stay in step with the
// spellings, since toString indexes the array by the value. Here Composite is 2 and spellings[2]
// is "composite". Inserting an entry shifts the numbers after it.
struct AggregationKind {
    static constexpr std::string_view name = "AggregationKind";
    enum Value : std::int32_t { None, Shared, Composite };
    static constexpr std::array spellings{"none", "shared", "composite"};
};

struct CallConcurrencyKind {
    static constexpr std::string_view name = "CallConcurrencyKind";
    enum Value : std::int32_t { Sequential, Guarded, Concurrent };
    static constexpr std::array spellings{"sequential", "guarded", "concurrent"};
};

struct ConnectorKind {
    static constexpr std::string_view name = "ConnectorKind";
    enum Value : std::int32_t { Assembly, Delegation };
    static constexpr std::array spellings{"assembly", "delegation"};
};

struct InteractionOperatorKind {
    static constexpr std::string_view name = "InteractionOperatorKind";
    enum Value : std::int32_t {
        Seq,
        Alt,
        Opt,
        Break,
        Par,
        Strict,
        Loop,
        Critical,
        Neg,
        Assert,
        Ignore,
        Consider
    };
    // Read row by row: Loop is number 6, and "loop", third in the second row, has index 6.
    static constexpr std::array spellings{"seq", "alt",    "opt",    "break",
                                          "par", "strict", "loop",   "critical",
                                          "neg", "assert", "ignore", "consider"};
};

struct MessageKind {
    static constexpr std::string_view name = "MessageKind";
    enum Value : std::int32_t { Complete, Lost, Found, Unknown };
    static constexpr std::array spellings{"complete", "lost", "found", "unknown"};
};

struct MessageSort {
    static constexpr std::string_view name = "MessageSort";
    enum Value : std::int32_t {
        SynchCall,
        AsynchCall,
        AsynchSignal,
        CreateMessage,
        DeleteMessage,
        Reply
    };
    static constexpr std::array spellings{"synchCall",     "asynchCall",    "asynchSignal",
                                          "createMessage", "deleteMessage", "reply"};
};

// Spellings such as "return" here, or "public" and "private" below, are C++ keywords, so they
// couldn't serve as enumerator names themselves.
struct ParameterDirectionKind {
    static constexpr std::string_view name = "ParameterDirectionKind";
    enum Value : std::int32_t { In, Inout, Out, Return };
    static constexpr std::array spellings{"in", "inout", "out", "return"};
};

// Public comes first, so it is what a default-constructed VisibilityKind holds.
struct VisibilityKind {
    static constexpr std::string_view name = "VisibilityKind";
    enum Value : std::int32_t { Public, Private, Protected, Package };
    static constexpr std::array spellings{"public", "private", "protected", "package"};
};

} // namespace literals

// Applies X to the bare name of each enumeration, which must match both its struct in literals and
// the alias made below.
#define UMLMM_ENUMERATIONS(X)  \
    X(AggregationKind)         \
    X(CallConcurrencyKind)     \
    X(ConnectorKind)           \
    X(InteractionOperatorKind) \
    X(MessageKind) X(MessageSort) X(ParameterDirectionKind) X(VisibilityKind)

// Names all value types by their alias. Each use must have typeOf and the box support able to
// handle the type.
#define UMLMM_VALUE_TYPES(X) \
    X(Boolean) X(Integer) X(String) X(UnlimitedNatural) UMLMM_ENUMERATIONS(X)

// Needed only for the aliases, so it is undefined again at once; the two lists stay defined for
// the source file.
#define UMLMM_DECLARE(Name) using Name = EnumerationValue<literals::Name>;
UMLMM_ENUMERATIONS(UMLMM_DECLARE)
#undef UMLMM_DECLARE

} // namespace umlmm
