#pragma once

#include "platform/host/object_system.h"
#include "platform/host/value.h"

namespace xobj::internal {

/// Matches values against declared types, and makes the call or property access that fits. The
/// match is strict, since invokers and properties trust it.
class Dispatcher {
public:
    /// A static record is given the arguments only.
    static Value callOn(std::string_view method, std::span<const Value> selfAndArguments);
    /// `name` is that of a class, or of a class or package, a dot and a member.
    static Value callByName(std::string_view name, std::span<const Value> inputs);

    static Value get(const Value& self, std::string_view property);
    static void set(const Value& self, std::string_view property, const Value& value);

    /// The kind of a value, for messages.
    static std::string describe(const Value& value);

private:
    /// The inputs of one call. A static record does not get the `receivers` that come first.
    struct Inputs {
        std::span<const Value> values;
        std::size_t receivers;

        std::span<const Value> of(const Overload& overload) const {
            return overload.isStatic ? values.subspan(receivers) : values;
        }
    };

    static HostClass& classOfEmpty(const Value& self, std::string_view member);
    static ZAZInterface& objectOf(const Value& self, std::string_view property);
    [[noreturn]] static void refuseAccess(const Value& self, std::string_view property);
    static void setAsArray(const Value& self, const Property& property, const Value& value);

    static bool fits(const Value& value, const NameEntry& type);
    static bool arrayFits(const Matrix& array, const NameEntry& type);

    /// A call whose inputs fit a record.
    struct Match {
        const Overload* overload = nullptr;
        int count = 0;
        std::array<ZAZValue, ZAZMethodSignature::maxInputs> cells;

        void invoke(ZAZValue& output) const;
    };

    static void match(ZAZInterned owner, const Overloads& overloads, const Inputs& inputs,
                      Match& found);
    [[noreturn]] static void refuseCall(ZAZInterned owner, const Overloads& overloads,
                                        Inputs inputs);

    static Value call(ZAZInterned owner, const Overloads& overloads, const Inputs& inputs);
    static Value construct(HostClass& hostClass, std::span<const Value> arguments);

    /// Takes over the reference, if the cell holds an array.
    static Value adopt(ZAZValue cell, const NameEntry& type);
    /// A logical or integer array of one element is a scalar to host code.
    static Value adoptData(haArray_tag* array);
};

} // namespace xobj::internal
