#pragma once

// Turns callables into the host's method records.

#include "platform/host/factory.h"

#include <cstring>
#include <new>

namespace xobj::factory::impl {

class MethodImpl final : public InvokingMethod {
public:
    using InvokingMethod::InvokingMethod;
};

class XobjConstructor final : public InvokingMethod {
public:
    using InvokingMethod::InvokingMethod;
};

} // namespace xobj::factory::impl

namespace umlmm::hb {

using xobj::factory::MethodAttributes;
using xobj::factory::impl::Invoker;

/// An invoker, and the host types that it converts from and to.
struct CallShape {
    Invoker::Function invoker;
    const char* result;
    std::span<const char* const> inputs;
};

/// A body, and the shape of a call of it. It only borrows the shape and the names.
struct Callable {
    template <class Body>
    Callable(const CallShape& callShape, const Body& typedBody) : shape(&callShape) {
        static_assert(std::is_trivially_copyable_v<Body> && sizeof(Body) <= sizeof(Invoker::Body),
                      "A body is a function, or a lambda that captures two words at the most");
        std::memcpy(body.bytes.data(), &typedBody, sizeof typedBody);
    }

    /// For a body that serves several classes: the host class of its first input, or of its result.
    Callable on(const char* hostClass) const;
    Callable answering(const char* hostClass) const;

    const CallShape* shape;
    Invoker::Body body{};
    const char* firstInput = nullptr;
    const char* result = nullptr;
};

/// The body of a record, for the invoker that was paired with it.
template <class Body>
const Body& bodyOf(const Invoker& invoker) {
    return *std::launder(reinterpret_cast<const Body*>(invoker.body.bytes.data()));
}

/// Adds members to a class under definition.
class ClassDefinition {
public:
    explicit ClassDefinition(xobj::ZAZClass* hostClass) : class_(*hostClass) {}

    void superclass(const char* name) const;

    /// The first input is self.
    void method(const char* name, const Callable& callable,
                std::uint32_t attributes = MethodAttributes::none,
                const char* argumentNames = "") const;

    /// A method without a self type. It is static unless it has the attribute `firstArgument`.
    void function(const char* name, const Callable& callable,
                  std::uint32_t attributes = MethodAttributes::none,
                  const char* argumentNames = "") const;

    void constructor(const Callable& callable) const;

private:
    xobj::ZAZClass& class_;
};

void addPackageFunction(xobj::ZAZPackage& package, const char* name, const Callable& callable);

} // namespace umlmm::hb
