#pragma once

// The twelve value types to and from the host.

#include "platform/umlmm/value_types.h"
#include "runtime/conversions.h"

namespace umlmm::hb {

/// Text travels whole, NUL characters and lone surrogates included.
ZAZValue stringToHost(const TQV::String& value);
String stringFromHost(ZAZValue value);

ZAZValue unlimitedNaturalToHost(UnlimitedNatural value);
/// An empty array gives the default value.
UnlimitedNatural unlimitedNaturalFromHost(ZAZValue value);

/// An empty array gives the literal 0.
template <IsEnumeration Enum>
Enum enumFromHost(ZAZValue value) {
    return hostArrayElementCount(value.array) == 0 ? Enum(0) : Enum(objectFromHost(value));
}

/// A value has no read-only view.
template <IsEnumeration Enum>
ZAZValue enumToHost(Enum value, ZAZInterned hostClass) {
    const TQV::Object object = value;
    return resultToHost(object.intf(), object.deviant(), false, hostClass);
}

/// A value that travels as the bool or int that it holds.
template <class T, class Raw>
struct RawValueType {
    static constexpr const char* name = HostType<Raw>::name;
    static T fromHost(ZAZValue value, ZAZInterned type) {
        return T(HostType<Raw>::fromHost(value, type));
    }
    static ZAZValue toHost(T value, ZAZInterned type) {
        return HostType<Raw>::toHost(value.value(), type);
    }
};

template <>
struct HostType<Boolean> : RawValueType<Boolean, bool> {};

template <>
struct HostType<Integer> : RawValueType<Integer, int> {};

template <>
struct HostType<String> {
    static constexpr const char* name = "char vector";
    static String fromHost(ZAZValue value, ZAZInterned /*type*/) { return stringFromHost(value); }
    static ZAZValue toHost(const TQV::String& value, ZAZInterned /*type*/) {
        return stringToHost(value);
    }
};

template <>
struct HostType<TQV::String> : HostType<String> {};

/// Text as UTF-8.
template <>
struct HostType<std::string> {
    static constexpr const char* name = "char";
    static std::string fromHost(ZAZValue value, ZAZInterned type);
};

template <>
struct HostType<UnlimitedNatural> {
    static constexpr const char* name = "char vector";
    static UnlimitedNatural fromHost(ZAZValue value, ZAZInterned /*type*/) {
        return unlimitedNaturalFromHost(value);
    }
    static ZAZValue toHost(UnlimitedNatural value, ZAZInterned /*type*/) {
        return unlimitedNaturalToHost(value);
    }
};

template <IsEnumeration Enum>
struct HostType<Enum> {
    static constexpr HostName name{"umlmm.", Enum::name};
    static Enum fromHost(ZAZValue value, ZAZInterned /*type*/) { return enumFromHost<Enum>(value); }
    static ZAZValue toHost(Enum value, ZAZInterned type) { return enumToHost(value, type); }
};

template <class T>
concept IsValueType = IsEnumeration<T> || std::is_same_v<T, Boolean> ||
    std::is_same_v<T, Integer> || std::is_same_v<T, String> || std::is_same_v<T, UnlimitedNatural>;

} // namespace umlmm::hb
