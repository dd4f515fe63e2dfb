/*
 * Registers the classes and packages of plug-ins and turns what a class declares into lookup
 * tables. A class is defined on first need: its info fills a Declarations, its superclasses are
 * defined in turn, and then the lineage and the members are merged from them. The entry of an
 * interned name leads to its class, and the entry's number indexes the table of ancestors.
 * Everything hangs off the one running ObjectSystem, which must exist before a global class or a
 * package is added.
 */
#include "platform/host/object_system.h"

#include "platform/host/error.h"

#include <algorithm>
#include <utility>

namespace xobj {
namespace internal {
namespace {

/// What a class info sees of its class while it defines it.
class ClassUnderDefinition final : public ZAZClass {
public:
    ClassUnderDefinition(const ZAZClassInfo& info, Declarations& own) : info_(info), own_(own) {}

    const char* getShortName() const override { return info_.getName(); }

    void addSuperclass(ZAZInterned name, int first, int second, int third) override {
        if (first != 1 || second != 0 || third != 1) {
            throw Error("Unknown options for the superclass " + name.text());
        }
        // The order of these calls shapes the lineage, and so which inherited member is found
        // first.
        own_.superclasses.push_back(name);
    }

    void addMethod(std::unique_ptr<ZAZMethodInfo> method) override {
        own_.methods.push_back(std::move(method));
    }

    void addProperty(std::unique_ptr<ZAZPropInfo> property) override {
        own_.properties.push_back(std::move(property));
    }

private:
    const ZAZClassInfo& info_;
    Declarations& own_;
};

} // namespace

// The first class registered under a name holds the entry. A later one of the same name leaves it
// alone, which is why the destructor clears the entry only if it points to this class.
HostClass::HostClass(ZAZInterned name, std::unique_ptr<ZAZClassInfo> info)
    : name_(name), info_(std::move(info)) {
    if (!name.entry()->hostClass) {
        name.entry()->hostClass = this;
    }
}

HostClass::~HostClass() {
    if (name_.entry()->hostClass == this) {
        name_.entry()->hostClass = nullptr;
    }
}

// The tables are built aside and installed only when complete, so a failure leaves the class
// undefined and a later call starts afresh.
void HostClass::define() {
    // Catches cycles: if A names B as superclass and B names A, defining A defines B, which asks
    // for A again. This raise comes before the try block, so the flag stays set until the outer
    // call, still at work, clears it.
    if (std::exchange(defining_, true)) {
        throw Error("The definition of class " + name_.text() + " needs that class itself");
    }
    try {
        auto definition = std::make_unique<Definition>();
        ClassUnderDefinition underDefinition(*info_, definition->own);
        info_->initializeClass(&underDefinition, nullptr);
        traceLineage(*definition);
        collectMembers(*definition);
        definition_ = std::move(definition);
    } catch (...) {
        defining_ = false;
        throw;
    }
    defining_ = false;
}

void HostClass::traceLineage(Definition& definition) const {
    // Keeping the last of several appearances puts the top of a diamond after both of its sides.
    auto& lineage = definition.lineage;
    lineage.push_back(this);
    for (const ZAZInterned superclass : definition.own.superclasses) {
        // For D with superclasses B and C, both derived from A, the list grows to D, B, A and
        // then, as C's lineage moves A back, to D, B, C, A.
        for (const HostClass* ancestor : definedClass(superclass).lineage()) {
            std::erase(lineage, ancestor);
            lineage.push_back(ancestor);
        }
    }
    for (const HostClass* ancestor : lineage) {
        const std::size_t number = ancestor->name_.entry()->number;
        // The table only grows: number 7 makes it 8 long, and a smaller number after that must not
        // cut it back.
        definition.ancestors.resize(std::max(definition.ancestors.size(), number + 1));
        definition.ancestors[number] = 1;
    }
}

// Walks the lineage from the class itself upwards, so the overloads of a name are collected with
// the most derived first.
void HostClass::collectMembers(Definition& definition) const {
    std::unordered_multimap<std::string_view, const HostClass*> overriddenBy;
    for (const HostClass* ancestor : definition.lineage) {
        // The class's own definition is not installed yet, so its declarations must come from the
        // one being built.
        const Declarations& declared = ancestor == this ? definition.own : ancestor->declarations();
        for (const auto& method : declared.methods) {
            // Constructors are not inherited: an ancestor's are skipped, and they do not become
            // ordinary methods either.
            if (ancestor->isConstructor(*method)) {
                if (ancestor == this) {
                    definition.constructors.emplace_back(*method);
                }
                continue;
            }
            const auto [first, last] = overriddenBy.equal_range(method->getName());
            // An override of all signatures hides a method only in classes that the overrider
            // descends from. With D derived from B and C, such a method in B leaves C's overloads
            // of that name visible. A class does not hide its own overloads, and this class is
            // compared by address because descendsFrom needs an installed definition.
            const auto hidesIt = [&](const auto& entry) {
                const HostClass* overrider = entry.second;
                return overrider != ancestor &&
                       (overrider == this || overrider->descendsFrom(*ancestor->name_.entry()));
            };
            if (std::none_of(first, last, hidesIt)) {
                definition.methods[method->getName()].emplace_back(*method);
            }
            if (method->doesMethodOverrideAllSignatures()) {
                overriddenBy.emplace(method->getName(), ancestor);
            }
        }
        for (const auto& property : declared.properties) {
            // The first declaration met is the most derived one, and it stays.
            if (Property& known = definition.properties[property->getName()]; !known.info) {
                known = {property.get(), property->getDataType().entry()};
            }
        }
    }
}

// The comparison is with the short name from the info, not with the package-qualified name_.
bool HostClass::isConstructor(const ZAZMethodInfo& method) const {
    return !method.isStatic() && std::string_view(method.getName()) == info_->getName();
}

void HostClass::refuseMember(const char* kind, std::string_view name) const {
    throw Error("Class " + name_.text() + " has no " + kind + " '" + std::string(name) + "'");
}

HostClass& definedClass(ZAZInterned name) {
    if (name.empty() || !name.entry()->hostClass) {
        throw Error("Unknown class '" + name.text() + "'");
    }
    return name.entry()->hostClass->defined();
}

void HostPackage::addClassInfo(std::unique_ptr<ZAZClassInfo> info, int mode) {
    const std::string_view shortName = info->getName();
    if (mode != 2 || shortName.empty()) {
        throw Error("Cannot register the class '" + std::string(shortName) + "' in mode " +
                    std::to_string(mode));
    }
    std::string fullName;
    fullName.reserve(name().size() + 1 + shortName.size());
    // Class Circle of package shapes becomes "shapes.Circle", while in the nameless package it
    // stays "Circle".
    fullName.append(name()).append(info_ ? "." : "").append(shortName);
    // The name entry holds the address of the class, which a deque leaves in place as it grows at
    // its end.
    classes_.emplace_back(makeInterned(std::move(fullName)), std::move(info));
}

void HostPackage::addFunctionInfo(std::unique_ptr<ZAZMethodInfo> function) {
    functions_.push_back(std::move(function));
}

void HostPackage::initialize() {
    // The flag is set before the call, so a start-up that leads back here does not run twice.
    if (info_ && !std::exchange(started_, true)) {
        info_->initializePackage(this);
    }
}

// An unknown name gives an empty list, where HostClass::method would raise.
Overloads HostPackage::function(std::string_view name) const {
    Overloads overloads;
    for (const auto& function : functions_) {
        if (name == function->getName()) {
            overloads.emplace_back(*function);
        }
    }
    return overloads;
}

ObjectSystem* ObjectSystem::sRunning = nullptr;

ObjectSystem::ObjectSystem() {
    if (sRunning) {
        throw Error("A host is already running in this process");
    }
    // addGlobalClass relies on this package being at the front.
    packages.push_back(std::make_unique<HostPackage>(nullptr));
    sRunning = this;
}

// Objects expire while their classes still exist, because expiry calls the class info. sRunning
// stays set to the end, so code run by these steps can still reach the bindings.
ObjectSystem::~ObjectSystem() {
    while (!bindings.empty()) {
        const auto [key, object] = *bindings.begin();
        object->expire();
        // Erasing by key does no harm if destroyInstance has already removed the binding. For the
        // same reason each round starts again from begin().
        bindings.erase(key);
    }
    while (!packages.empty()) {
        packages.pop_back();
    }
    forgetConstantNames();
    sRunning = nullptr;
}

void ObjectSystem::refuseWithoutHost() {
    throw Error("No host is running");
}

HostPackage* ObjectSystem::findPackage(std::string_view name) {
    // Comes before the search because a start-up may add the very package that is sought.
    initializePackages();
    const auto found = std::ranges::find_if(
        packages, [&](const auto& package) { return package->name() == name; });
    return found == packages.end() ? nullptr : found->get();
}

void ObjectSystem::initializePackages() {
    // By index: a start-up may add further packages.
    for (std::size_t i = 0; i < packages.size(); ++i) { // NOLINT(modernize-loop-convert)
        packages[i]->initialize();
    }
}

} // namespace internal

void ZAZClass::addGlobalClass(std::unique_ptr<ZAZClassInfo> info) {
    internal::ObjectSystem::running().packages.front()->addClassInfo(std::move(info), 2);
}

// The new package is only stored here; its start-up waits for initializePackages.
void ZAZPackage::addPackage(std::unique_ptr<ZAZPackageInfo> info) {
    internal::ObjectSystem::running().packages.push_back(
        std::make_unique<internal::HostPackage>(std::move(info)));
}

} // namespace xobj
