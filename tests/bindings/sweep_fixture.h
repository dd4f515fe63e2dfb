#pragma once

#include "platform/tqv_hb/extensions_registry.h"
#include "platform/tqv_hb/native_class.h"
#include "tests/support/model_fixture.h"

#include <algorithm>
#include <map>

/// For tests that walk over whatever the plug-in has registered.
class SweepFixture : public ModelFixture {
protected:
    using Names = std::vector<std::string>;

    /// No published method leads to a read-only deviant, so an extension adds one.
    SweepFixture() {
        using namespace TQV::hb;
        const auto freeze = [](const native::Call& call) {
            const auto object = call.handle<TQV::Object>(0);
            return native::objectToHost(object.intf(), object.deviant().asReadOnly(), false, {});
        };
        XobjExtensionsRegistry::instance().addNonConstCallback(
            "umlmm.Image", [freeze](xobj::ZAZClass* hostClass, const xobj::ZAZClient*) {
                native::ClassBuilder(*hostClass,
                                     xobj::internal::makeInterned("umlmm.ImmutableImage"))
                    .staticMethod("freeze", "TQV.Object", {"TQV.Object"}, freeze);
            });
    }

    /// The mutable view of the object in a read-only deviant.
    Value frozen(const Value& object) { return host.call("umlmm.Image.freeze", object); }

    /// "Package" for "umlmm.Package", "umlmm.ImmutablePackage" and their read-only sequences.
    static std::string bareName(std::string type) {
        for (const std::string_view prefix : {"umlmm.", "Immutable", "SequenceOf", "Immutable"}) {
            if (type.starts_with(prefix)) {
                type.erase(0, prefix.size());
            }
        }
        return type;
    }

    static bool isSequence(const std::string& type) {
        return type.starts_with("umlmm.ImmutableSequenceOf");
    }

    Names metaclasses() {
        constexpr std::string_view suffix = "MetaProperty";
        Names names;
        for (const std::string& name : host.classNames("umlmm")) {
            if (name.ends_with(suffix)) {
                names.push_back(bareName(name.substr(0, name.size() - suffix.size())));
            }
        }
        return names;
    }

    /// The concrete metaclasses that are of this one: itself first. None for a value type.
    const Names& kindsOf(const std::string& metaclass) {
        if (kinds_.empty()) {
            for (const std::string& kind : metaclasses()) {
                if (host.list("umlmm." + kind).constructors.empty()) {
                    continue;
                }
                for (const std::string& ancestor : host.lineage("umlmm.Immutable" + kind)) {
                    Names& kinds = kinds_[bareName(ancestor)];
                    kinds.insert(bareName(ancestor) == kind ? kinds.begin() : kinds.end(), kind);
                }
            }
        }
        return kinds_[metaclass];
    }

    Value instanceOf(const std::string& metaclass) { return create(kindsOf(metaclass).at(0)); }

    /// A value of a host type; a sequence gets one item. The two variants differ.
    Value sampleOf(const std::string& type, bool variant = false) {
        const std::string name = bareName(type);
        if (isSequence(type)) {
            return sequenceOf(name, {sampleOf(name, variant)});
        }
        if (name == "logical scalar" || name == "tqvlogical" || name == "Boolean") {
            return variant;
        }
        if (name == "int32 scalar" || name == "tqvint32") {
            return variant ? 2 : 3;
        }
        if (name == "char" || name == "String" || name == "char vector" ||
            name == "tqvunlimitedNatural") {
            return variant ? "*" : "7";
        }
        return kindsOf(name).empty() ? literalsOf(type).at(variant) : instanceOf(name);
    }

    /// The items of a sequence; for any other value itself, or nothing if it is empty.
    static Values contentsOf(const Value& value) {
        if (value.isEmpty()) {
            return {};
        }
        return value.className().find("SequenceOf") == std::string::npos ? Values{value}
                                                                         : value.items();
    }

private:
    Values literalsOf(const std::string& enumeration) {
        Values literals;
        for (const xobj::ZAZMethodInfo* method : host.list(enumeration).methods) {
            const xobj::ZAZMethodSignature& signature = *method->getMethodSignature();
            if (signature.inputs.empty() && signature.result.text() == enumeration) {
                literals.push_back(host.call(enumeration + '.' + method->getName()));
            }
        }
        return literals;
    }

    std::map<std::string, Names> kinds_;
};
