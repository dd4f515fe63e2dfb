#pragma once

// The host's classes and packages from the inside. Plug-ins see only ZAZClass and ZAZPackage.

#include "platform/host/infos.h"
#include "platform/host/member_table.h"
#include "platform/host/names.h"

#include <deque>
#include <unordered_map>

namespace xobj::internal {

/// A method record, with the answers that every call needs of it.
struct Overload {
    explicit Overload(ZAZMethodInfo& method)
        : record(&method), inputs(method.getMethodSignature()->inputs),
          result(method.getMethodSignature()->result.entry()), isStatic(method.isStatic()) {}

    ZAZMethodInfo* record;
    std::span<const ZAZInterned> inputs;
    const NameEntry* result;
    bool isStatic;
};

/// The records of one name, in the order in which a call tries them: the most derived first.
using Overloads = std::vector<Overload>;

/// A property, with the answer that every access needs of it.
struct Property {
    ZAZPropInfo* info = nullptr;
    const NameEntry* type = nullptr;
};

/// What a class declares itself, in the order in which it was added.
struct Declarations {
    std::vector<ZAZInterned> superclasses;
    std::vector<std::unique_ptr<ZAZMethodInfo>> methods;
    std::vector<std::unique_ptr<ZAZPropInfo>> properties;
};

class HostClass {
public:
    HostClass(ZAZInterned name, std::unique_ptr<ZAZClassInfo> info);
    HostClass(const HostClass&) = delete;
    HostClass& operator=(const HostClass&) = delete;
    ~HostClass();

    ZAZInterned name() const { return name_; }
    ZAZClassInfo& info() const { return *info_; }

    /// Defines the class and its ancestors if need be. After a failure it is as if never asked.
    HostClass& defined() {
        if (!definition_) {
            define();
        }
        return *this;
    }

    // The rest is for a defined class.

    const Declarations& declarations() const { return definition_->own; }
    const Overloads& constructors() const { return definition_->constructors; }
    bool isConstructor(const ZAZMethodInfo& method) const;

    /// Own or inherited. Raises if there is none.
    const Overloads& method(std::string_view name) const {
        const Overloads* found = definition_->methods.find(name);
        if (!found) {
            refuseMember("method", name);
        }
        return *found;
    }
    const Property& property(std::string_view name) const {
        const Property* found = definition_->properties.find(name);
        if (!found) {
            refuseMember("property", name);
        }
        return *found;
    }

    /// The class itself, then its ancestors, each before its own superclasses.
    const std::vector<const HostClass*>& lineage() const { return definition_->lineage; }
    bool descendsFrom(const NameEntry& type) const {
        const auto& ancestors = definition_->ancestors;
        return type.number < ancestors.size() && ancestors[type.number];
    }

private:
    struct Definition {
        Declarations own;
        std::vector<const HostClass*> lineage;
        std::vector<std::uint8_t> ancestors; ///< The lineage, by NameEntry::number.
        Overloads constructors;
        MemberTable<Overloads> methods;
        MemberTable<Property> properties;
    };

    void define();
    void traceLineage(Definition& definition) const;
    void collectMembers(Definition& definition) const;
    [[noreturn]] void refuseMember(const char* kind, std::string_view name) const;

    ZAZInterned name_;
    std::unique_ptr<ZAZClassInfo> info_;
    std::unique_ptr<Definition> definition_;
    bool defining_ = false;
};

/// The class of this name, defined. Raises if there is none.
HostClass& definedClass(ZAZInterned name);

class HostPackage final : public ZAZPackage {
public:
    /// Without an info, it is the nameless package of the global classes.
    explicit HostPackage(std::unique_ptr<ZAZPackageInfo> info) : info_(std::move(info)) {}

    void addClassInfo(std::unique_ptr<ZAZClassInfo> info, int mode) override;
    void addFunctionInfo(std::unique_ptr<ZAZMethodInfo> function) override;

    /// Runs the package's start-up, once: a failed one is not tried again.
    void initialize();

    std::string_view name() const { return info_ ? info_->getName() : ""; }
    const std::deque<HostClass>& classes() const { return classes_; }
    Overloads function(std::string_view name) const;

private:
    std::unique_ptr<ZAZPackageInfo> info_;
    std::deque<HostClass> classes_;
    std::vector<std::unique_ptr<ZAZMethodInfo>> functions_;
    bool started_ = false;
};

/// All that a running host owns. At most one exists at a time.
class ObjectSystem {
public:
    ObjectSystem();
    ObjectSystem(const ObjectSystem&) = delete;
    ObjectSystem& operator=(const ObjectSystem&) = delete;
    ~ObjectSystem();

    /// Raises if no host is running.
    static ObjectSystem& running() {
        if (!sRunning) {
            refuseWithoutHost();
        }
        return *sRunning;
    }

    /// Initialised, or null if there is none of that name.
    HostPackage* findPackage(std::string_view name);
    void initializePackages();

    std::vector<std::unique_ptr<HostPackage>> packages; ///< The nameless one first.
    std::unordered_map<const void*, ZAZInterface*> bindings;

private:
    [[noreturn]] static void refuseWithoutHost();

    static ObjectSystem* sRunning;
};

} // namespace xobj::internal
