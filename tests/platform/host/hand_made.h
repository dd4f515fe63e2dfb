/*
 * Lets a test define classes in code and watch what the host does with them. The fixture's declare
 * hands a class description to the global registry, and when the host defines that class, its
 * superclasses, a constructor and the members passed by the test are added. Methods are records
 * that run a stored function on the output. The constructor binds a new int as the native key of
 * the object, destroyInstance takes it back, and public counters let a test follow both.
 */
#pragma once

// Small classes made by hand, for a host without a plug-in.

#include "platform/host/factory.h"
#include "platform/host/host.h"
#include "tests/support/checks.h"

namespace hand_made {

using xobj::Value;
using xobj::ZAZClass;
using xobj::ZAZValue;
using xobj::factory::MethodAttributes;
using xobj::factory::basic::BindingRegistry;
using Types = std::vector<const char*>;

inline xobj::ZAZInterned interned(const char* name) {
    return xobj::internal::makeInterned(name);
}

// Ignores the inputs of a call, so its signature alone decides whether the host accepts it. A null
// self makes a signature without an object.
class Record final : public xobj::factory::XobjMethod {
public:
    using Body = std::function<void(ZAZValue& output)>;

    Record(const char* name, const char* result, const char* self, const Types& arguments,
           std::uint32_t flags, Body body)
        : XobjMethod(name, MethodAttributes(flags), ""), body_(std::move(body)) {
        xobj::factory::impl::Invoker::createSignature("", result, self, arguments, signature);
    }

    void invoke(const xobj::ZAZClient*, int&, ZAZValue* plhs, int, const ZAZValue*) override {
        body_(plhs[0]);
    }

private:
    Body body_;
};

/// A method that answers `tag`, which shows that the host chose it.
inline void addMethod(ZAZClass& hostClass, const char* name, int tag, const char* self,
                      const Types& arguments = {}, std::uint32_t flags = MethodAttributes::none) {
    // Every tag method declares the same result type, so a tag can be written straight into the
    // raw field without making an array.
    hostClass.addMethod(std::make_unique<Record>(name, "int32 scalar", self, arguments, flags,
                                                 [tag](ZAZValue& output) { output.raw = tag; }));
}

/// A class with a constructor without arguments. Each of its objects owns an int.
class Class final : public xobj::factory::HandleClassInfo<int, false> {
public:
    using Members = std::function<void(ZAZClass&)>;

    Class(const char* name, Types superclasses, Members members)
        : HandleClassInfo(name, ""), superclasses_(std::move(superclasses)),
          members_(std::move(members)) {}

    void initializeClass(ZAZClass* hostClass, const xobj::ZAZClient*) override {
        ++definitions;
        xobj::factory::detail::initStringDataTypes();
        for (const char* superclass : superclasses_) {
            hostClass->addSuperclass(interned(superclass), 1, 0, 1);
        }
        hostClass->addMethod(
            std::make_unique<Record>(getName(), getName(), nullptr, Types{}, MethodAttributes::none,
                                     [this](ZAZValue& output) {
                                         // The binding takes charge of this int until
                                         // destroyInstance deletes it. The pointer is kept for
                                         // tests that look up the same key, and it is not cleared
                                         // when the object dies.
                                         lastKey = new int;
                                         BindingRegistry::announceForConstructor(
                                             lastKey, interned(getName()), output.array, true);
                                     }));
        if (members_) {
            members_(*hostClass);
        }
    }

    // Drops the binding before the memory is freed, so a later key at the same address meets no
    // old entry. Every key bound to such a class must come from new int, including those that a
    // test makes itself.
    void destroyInstance(const xobj::ZAZClient*, void* key) override {
        ++deaths;
        BindingRegistry::remove(key);
        delete static_cast<int*>(key);
    }

    int definitions = 0;
    int deaths = 0;
    int* lastKey = nullptr;

private:
    // Holds pointers and no copies, so the names must last until the class is defined. String
    // literals do.
    Types superclasses_;
    Members members_;
};

class Fixture : public testing::Test {
protected:
    // Runs after the test body has let go of its local values but before the host member is
    // destroyed, so whatever is still listed here was kept by something else.
    ~Fixture() override { EXPECT_THAT(host.liveObjects(), testing::IsEmpty()); }

    /// Registers a global class. The answer is valid while the host runs.
    static Class& declare(const char* name, Types superclasses = {}, Class::Members members = {}) {
        auto info = std::make_unique<Class>(name, std::move(superclasses), std::move(members));
        // The reference is taken before ownership moves to the registry, since info is empty
        // afterwards.
        Class& declared = *info;
        ZAZClass::addGlobalClass(std::move(info));
        return declared;
    }

    xobj::Host host;
};

} // namespace hand_made
