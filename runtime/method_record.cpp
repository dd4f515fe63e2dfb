/*
 * Builds the host's records for methods, constructors and package functions. Each path makes its
 * kind of record with the right attributes, and complete() then adds the signature and the invoker
 * before the record is handed over. What differs between the paths is mainly whether the first
 * input is self.
 */
#include "runtime/method_record.h"

#include "runtime/conversions.h"

namespace umlmm::hb {
namespace {

using xobj::factory::impl::InvokingMethod;
using xobj::factory::impl::MethodImpl;
using Record = std::unique_ptr<InvokingMethod>;

MethodAttributes withSelf(std::uint32_t attributes) {
    return MethodAttributes(attributes & ~MethodAttributes::firstArgument);
}

// With no attributes the result is isStatic, while a set firstArgument passes through unchanged.
MethodAttributes withoutSelf(std::uint32_t attributes) {
    const bool isStatic = (attributes & MethodAttributes::firstArgument) == 0;
    return MethodAttributes(isStatic ? attributes | MethodAttributes::isStatic : attributes);
}

Record complete(Record record, const Callable& callable, bool hasSelf, const char* argumentNames) {
    std::vector<const char*> inputs(callable.shape->inputs.begin(), callable.shape->inputs.end());
    // Callables of the same types share one constant shape, so the narrower class goes into a copy
    // of its inputs. front() needs an element, so on() is only for bodies with at least one input.
    if (callable.firstInput) {
        inputs.front() = callable.firstInput;
    }
    // With self, the inputs {A, B} split into A as the self type and {B} as the rest. Without it
    // the self type is null and the list stays whole.
    Invoker::createSignature(argumentNames,
                             callable.result ? callable.result : callable.shape->result,
                             hasSelf ? inputs.front() : nullptr,
                             std::span(inputs).subspan(hasSelf ? 1 : 0), record->signature);
    // This must follow createSignature, since the invoker borrows the signature that the record
    // owns. Function and body must come from the same callable, because bodyOf reads the bytes
    // back as the type the function was built for.
    record->invoker = {callable.shape->invoker, callable.body, record->signature.get()};
    return record;
}

} // namespace

// Works on a copy, so one callable can be published for several classes. The name is only borrowed
// and must last until the record is complete.
Callable Callable::on(const char* hostClass) const {
    Callable changed = *this;
    changed.firstInput = hostClass;
    return changed;
}

Callable Callable::answering(const char* hostClass) const {
    Callable changed = *this;
    changed.result = hostClass;
    return changed;
}

void ClassDefinition::superclass(const char* name) const {
    class_.addSuperclass(internName(name), 1, 0, 1);
}

void ClassDefinition::method(const char* name, const Callable& callable, std::uint32_t attributes,
                             const char* argumentNames) const {
    class_.addMethod(complete(std::make_unique<MethodImpl>(name, withSelf(attributes), ""),
                              callable, true, argumentNames));
}

void ClassDefinition::function(const char* name, const Callable& callable, std::uint32_t attributes,
                               const char* argumentNames) const {
    class_.addMethod(complete(std::make_unique<MethodImpl>(name, withoutSelf(attributes), ""),
                              callable, false, argumentNames));
}

void ClassDefinition::constructor(const Callable& callable) const {
    // The host finds a constructor under the short name of its class, and it has no self input
    // because the object does not exist yet.
    auto record = std::make_unique<xobj::factory::impl::XobjConstructor>(
        class_.getShortName(), MethodAttributes(MethodAttributes::none), "");
    class_.addMethod(complete(std::move(record), callable, false, ""));
}

void addPackageFunction(xobj::ZAZPackage& package, const char* name, const Callable& callable) {
    auto record =
        std::make_unique<xobj::factory::FunctionInfo>(name, withoutSelf(MethodAttributes::none));
    package.addFunctionInfo(complete(std::move(record), callable, false, ""));
}

} // namespace umlmm::hb
