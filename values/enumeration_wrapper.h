/*
 * Registers the host class of an enumeration: its queries, the conversions to and from text, a
 * function for each literal and the six comparisons. initializeClass derives the literals from
 * Enum::spellings and takes the rest from Enum itself, so the wrapper adds no state of its own.
 * HostType<Enum> is what carries an Enum to and from the host.
 */
#pragma once

#include "runtime/class_info.h"
#include "runtime/invoker.h"
#include "values/conversions.h"

#include <cctype>
#include <functional>

namespace umlmm::hb {

/// The host class of an enumeration.
template <IsEnumeration Enum>
class EnumerationWrapper final : public TQV::hb::ClassMetaData {
public:
    EnumerationWrapper() : ClassMetaData(std::string(Enum::name), "An enumeration") {}

    [[gnu::cold]] void initializeClass(xobj::ZAZClass* hostClass,
                                       const xobj::ZAZClient* /*client*/) override {
        const ClassDefinition add(hostClass);
        xobj::factory::detail::initStringDataTypes();
        add.method("isvalid", callable([](Enum self) { return self.isValid(); }));
        add.function("MetaDataType", callable(Enum::MetaDataType));
        add.method("getMetaDataType", callable([](Enum self) { return self.getMetaDataType(); }));
        add.method("getMetaType", callable(objectMetaType<TQV::Object>), MethodAttributes::hidden);
        add.function("fromString", callable(Enum::fromString));
        add.method("toString", callable([](Enum self) { return self.toString(); }));
        add.function("disp", callable(dispEnumValue), MethodAttributes::firstArgument);
        // The position of a spelling is the number of its literal, so reordering the spellings
        // renumbers the literals.
        for (int number = 0; number < std::ssize(Enum::spellings); ++number) {
            addEnumLiteralMethod(add, Enum(number));
        }
        addEnumCompareMethod<std::equal_to<>>(add, "eq");
        addEnumCompareMethod<std::not_equal_to<>>(add, "ne");
        addEnumCompareMethod<std::greater<>>(add, "gt");
        addEnumCompareMethod<std::greater_equal<>>(add, "ge");
        addEnumCompareMethod<std::less<>>(add, "lt");
        addEnumCompareMethod<std::less_equal<>>(add, "le");
    }

private:
    static void dispEnumValue(Enum value) {
        utPrintf("%s\n", TQV::String::to_string(value.toString().text()).c_str());
    }

    /// A literal's method is named like the literal, with a capital.
    static void addEnumLiteralMethod(const ClassDefinition& add, Enum literal) {
        // The literal spelled lost gets the function Lost. A spelling must not be empty, since
        // front needs a character.
        std::string name = Enum::spellings[literal.value()];
        name.front() = static_cast<char>(std::toupper(name.front()));
        // The literal is captured by value, since the parameter is gone once this function has
        // returned.
        add.function(name.c_str(), callable([literal] { return literal; }));
    }

    // The comparison is part of the type, so each of the six names gets a function of its own.
    template <class Comparison>
    static bool enumCompare(Enum first, Enum second) {
        return Comparison()(first, second);
    }

    template <class Comparison>
    static void addEnumCompareMethod(const ClassDefinition& add, const char* name) {
        add.function(name, callable(enumCompare<Comparison>), MethodAttributes::firstArgument);
    }
};

} // namespace umlmm::hb
