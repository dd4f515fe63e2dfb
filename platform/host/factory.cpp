/*
 * Builds the records that describe classes, methods and properties to the host. Methods and
 * properties keep their access as three adjacent attribute bits, decoded by one shared function. A
 * signature is put together from type names, interned so that they compare by address, with self
 * ahead of the arguments.
 */
#include "platform/host/factory.h"

#include "platform/host/error.h"

namespace xobj::factory {
namespace {

/// Three adjacent attribute bits ask for the access levels 5, 1 and 2; 1 wins, then 2.
std::uint32_t accessLevel(std::uint32_t bits) {
    return bits & 2 ? 1 : bits & 4 ? 2 : bits & 1 ? 5 : 0;
}

} // namespace

XobjFactoryClassInfo::XobjFactoryClassInfo(std::string name, std::string description)
    : name_(std::move(name)), description_(std::move(description)) {}

XobjFactoryClassInfo::~XobjFactoryClassInfo() = default;

XobjMethod::XobjMethod(const char* name, const MethodAttributes& initial, const char* description)
    : name_(name), description_(description), attributes(initial) {}

XobjMethod::~XobjMethod() = default;

std::uint32_t XobjMethod::getMemberAccess() const {
    // Dividing by 0x40 moves the access bits to the bottom: access2, 0x100, becomes 4 and gives
    // level 2.
    return accessLevel(attributes.flags / MethodAttributes::access5);
}

namespace impl {

void Invoker::createSignature(const char* argumentNames, const char* result, const char* self,
                              std::span<const char* const> arguments,
                              ZAZMethodSignaturePtr& signature) {
    // One of the five inputs is kept for self even when there is none, so a fifth argument type is
    // refused.
    if (arguments.size() >= ZAZMethodSignature::maxInputs) {
        throw Error("A signature takes at most four argument types");
    }
    const auto typeNamed = [](const char* name) {
        if (!name || !*name) {
            throw Error("A signature needs a name for each of its types");
        }
        return internal::makeInterned(name);
    };
    auto made = std::make_unique<ZAZMethodSignature>();
    made->argumentNames = argumentNames;
    made->result = typeNamed(result);
    made->hasSelf = self != nullptr;
    made->inputs.reserve(arguments.size() + 1);
    if (self) {
        made->inputs.push_back(typeNamed(self));
    }
    for (const char* argument : arguments) {
        made->inputs.push_back(typeNamed(argument));
    }
    // Handed over last, so a refused name leaves the caller's signature as it was.
    signature = std::move(made);
}

void refuseMissingSelf() {
    throw Error("The method was called without its object");
}

PropertyImplBase::PropertyImplBase(std::string name, PropertyAttributes attributes)
    : name_(std::move(name)), attributes_(attributes) {}

PropertyImplBase::~PropertyImplBase() = default;

// The getter's bits start at 20 and the setter's at 23, so 0x200000 gives level 1 for reading and
// 0 for writing.
std::uint32_t PropertyImplBase::accessAt(int firstBit) const {
    return accessLevel(static_cast<std::uint32_t>(attributes_) >> firstBit);
}

} // namespace impl
} // namespace xobj::factory
