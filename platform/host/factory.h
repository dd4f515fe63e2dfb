#pragma once

// The host's class factory: ready-made bases for class infos, method records and properties.

#include "platform/host/infos.h"

#include <cstddef>

namespace xobj::factory {

/// Names a type whose values are arrays of one class, of any size.
void addDataType(const char* name, haClassID arrayClass);

namespace detail {
/// Makes "char" and "char vector" known. It may be called any number of times.
void initStringDataTypes();
} // namespace detail

class XobjFactoryClassInfo : public ZAZClassInfo {
public:
    XobjFactoryClassInfo(std::string name, std::string description);
    ~XobjFactoryClassInfo() override;

    const char* getName() const override { return name_.c_str(); }
    const char* getDescription() const override { return description_.c_str(); }
    const char* getDetailedDescription() const override { return getDescription(); }
    bool isNative() const override { return true; }

private:
    std::string name_;
    std::string description_;
};

/// A class whose objects are handles on native objects of type T, which the plug-in makes itself
/// unless `hostCreates`.
template <class T, bool hostCreates>
class HandleClassInfo : public XobjFactoryClassInfo {
public:
    using XobjFactoryClassInfo::XobjFactoryClassInfo;

    bool createsInstances() const override { return hostCreates; }
    bool isHandle() const override { return true; }
};

class MethodAttributes {
public:
    enum : std::uint32_t {
        none = 0,
        unlocked = 0x1,
        hidden = 0x2,
        sealed = 0x4,
        isStatic = 0x8,
        abstract = 0x10,
        destructible = 0x20,
        access5 = 0x40,
        access1 = 0x80,
        access2 = 0x100,
        overridesAll = 0x200,
        /// Keeps a method without a self type from being static: it dispatches on its first
        /// argument.
        firstArgument = 0x1000,
    };

    explicit MethodAttributes(std::uint32_t initial) : flags(initial) {}
    virtual ~MethodAttributes() = default;
    virtual bool isLocked() const { return !has(unlocked); }
    virtual bool doesMethodOverrideAllSignatures() const { return has(overridesAll); }

    bool has(std::uint32_t flag) const { return (flags & flag) != 0; }

    std::uint32_t flags;
};

/// A method record, but for the way in which it is invoked.
class XobjMethod : public ZAZMethodInfo {
public:
    XobjMethod(const char* name, const MethodAttributes& initial, const char* description);
    ~XobjMethod() override;

    const char* getName() const override { return name_.c_str(); }
    const char* getDescription() const override { return description_.c_str(); }
    std::uint32_t getMemberAccess() const override;
    const ZAZMethodSignaturePtr& getMethodSignature() const override { return signature; }
    bool isStatic() const override { return attributes.has(MethodAttributes::isStatic); }
    bool isAbstract() const override { return attributes.has(MethodAttributes::abstract); }
    bool isSealed() const override { return attributes.has(MethodAttributes::sealed); }
    bool isVisible() const override { return !attributes.has(MethodAttributes::hidden); }
    bool isDestructible() const override { return attributes.has(MethodAttributes::destructible); }
    bool isLocked() const override { return attributes.isLocked(); }
    bool doesMethodOverrideAllSignatures() const override {
        return attributes.doesMethodOverrideAllSignatures();
    }

private:
    std::string name_;
    std::string description_;

public:
    ZAZMethodSignaturePtr signature;
    MethodAttributes attributes;
};

namespace impl {

/// The part of a record that makes the call: a function that converts the host values, and the
/// body that it calls, whose type only that function knows.
struct Invoker {
    using Function = void (*)(const Invoker& self, const ZAZClient* client, int& nlhs,
                              ZAZValue* plhs, int nrhs, const ZAZValue* prhs);

    /// `self` is null for a method without a self type. Raises for more than four arguments.
    static void createSignature(const char* argumentNames, const char* result, const char* self,
                                std::span<const char* const> arguments,
                                ZAZMethodSignaturePtr& signature);

    struct Body {
        alignas(void*) std::array<std::byte, 2 * sizeof(void*)> bytes;
    };

    Function function = nullptr;
    Body body{};
    const ZAZMethodSignature* signature = nullptr; ///< That of the record.
};

[[noreturn]] void refuseMissingSelf();

/// Given the address of the converted self. A null handle passes, for the body to refuse.
inline void validateSelfPointer(const void* self) {
    if (!self) {
        refuseMissingSelf();
    }
}

/// The same, for the first argument of a method without a self type.
inline void validateSelfPointer(const void* firstArgument, const Invoker& /*invoker*/) {
    validateSelfPointer(firstArgument);
}

/// A record that hands every call to its invoker.
class InvokingMethod : public XobjMethod {
public:
    using XobjMethod::XobjMethod;

    void invoke(const ZAZClient* client, int& nlhs, ZAZValue* plhs, int nrhs,
                const ZAZValue* prhs) final {
        invoker.function(invoker, client, nlhs, plhs, nrhs, prhs);
    }

    Invoker invoker;
};

} // namespace impl

/// The record of a package function.
class FunctionInfo final : public impl::InvokingMethod {
public:
    FunctionInfo(const char* name, const MethodAttributes& initial)
        : InvokingMethod(name, initial, "") {}
};

enum class PropertyAttributes : std::uint32_t { none = 0 };

namespace impl {

class PropertyImplBase : public ZAZPropInfo {
public:
    PropertyImplBase(std::string name, PropertyAttributes attributes);
    ~PropertyImplBase() override;

    const char* getName() const override { return name_.c_str(); }
    const char* getDescription() const override { return description_.c_str(); }
    std::uint32_t getMemberGetAccess() const override { return accessAt(20); }
    std::uint32_t getMemberSetAccess() const override { return accessAt(23); }

private:
    std::uint32_t accessAt(int firstBit) const;

    std::string name_;
    std::string description_;
    PropertyAttributes attributes_;
};

} // namespace impl
} // namespace xobj::factory
