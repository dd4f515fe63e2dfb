/*
 * Gives tests a text form of model values, so that a whole answer can be checked with one string
 * comparison. read, ask and snapshot fetch a property, a query's answer or the elements' property
 * lists, and pass them through shown. put lets a caller write without knowing whether the property
 * is many-valued.
 */
#pragma once

#include "tests/support/model_fixture.h"

#include <sstream>

/// Builds small models of named elements, and shows what they answer as text.
class SmallModel : public ModelFixture {
protected:
    /// An element shows its name, or else its metaclass; a sequence, its items; nothing, "".
    static std::string shown(const Value& value) {
        if (value.isEmpty()) {
            return "";
        }
        std::ostringstream text;
        // Items go through this same function and are joined by spaces: a and b give "a b", and an
        // empty sequence gives "", just as an empty value does.
        if (value.className().find("SequenceOf") != std::string::npos) {
            const char* separator = "";
            for (const Value& item : value.items()) {
                text << std::exchange(separator, " ") << shown(item);
            }
        } else if (value.isA("umlmm.ImmutableElement")) {
            // Both outcomes end in get("name"), on the element if it has a name and otherwise on
            // its metaclass, so an unnamed Class shows as "Class".
            const bool isNamed =
                value.isA("umlmm.ImmutableNamedElement") && !value.get("name").isEmpty();
            text << (isNamed ? value : value.call("getMetaType")).get("name").asString();
        } else if (value.className().starts_with("umlmm.")) {
            text << value.call("toString").asString();
        } else {
            text << std::boolalpha << value;
        }
        return text.str();
    }

    static std::string read(const Value& element, const std::string& property) {
        return shown(element.get(property));
    }

    template <class... Arguments>
    static std::string ask(const Value& element, const char* query, const Arguments&... arguments) {
        return shown(element.call(query, arguments...));
    }

    /// Appends to a many-valued property, and sets any other.
    static void put(const Value& element, const std::string& property, const Value& target) {
        // Relies on get answering a sequence even when a many-valued property is empty, and on
        // append to that sequence changing the element.
        const Value current = element.get(property);
        if (current.className().find("SequenceOf") != std::string::npos) {
            current.call("append", target);
        } else {
            element.set(property, target);
        }
    }

    Value literal(const std::string& enumeration, const char* name) {
        return host.call("umlmm." + enumeration + ".fromString", name);
    }

    void makePrivate(const Value& element) {
        element.set("visibility", literal("VisibilityKind", "private"));
    }

    /// A new literal specification: "Integer" gives a LiteralInteger.
    Value specification(const std::string& type, const Value& value) const {
        Value made = create("Literal" + type);
        made.set("value", value);
        return made;
    }

    /// Every property of these elements.
    std::string snapshot(const Values& elements) {
        std::string text;
        for (const Value& element : elements) {
            for (const std::string& hostClass : host.lineage(element.className())) {
                if (!hostClass.starts_with("umlmm.Immutable")) {
                    continue;
                }
                for (const xobj::ZAZPropInfo* property : host.list(hostClass).properties) {
                    const std::string name = property->getName();
                    // Gives lines such as "Class.ownedPort = Port". Unnamed elements of one
                    // metaclass look alike, so exchanging one for another leaves the text the
                    // same.
                    text += shown(element) + "." + name + " = " + read(element, name) + "\n";
                }
            }
        }
        return text;
    }
};
