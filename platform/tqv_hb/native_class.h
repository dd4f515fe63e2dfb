#pragma once

// How the infrastructure publishes its own classes. Not for plug-ins.

#include "platform/host/factory.h"
#include "platform/tqv/deviant_registry.h"

#include <functional>

namespace TQV::hb::native {

/// The host value of one view of a native object. A new host object takes a reference on it.
xobj::ZAZValue toHost(ReferenceCountingIntf* object, Deviant deviant, bool immutable,
                      xobj::ZAZInterned hostClass);

/// The same under the object's own host class; a null object is an empty `declared`.
xobj::ZAZValue objectToHost(NSInterface::ObjectIntf* object, Deviant deviant, bool immutable,
                            xobj::ZAZInterned declared);

/// The native key of the first object in a host array; null if the array is empty.
const void* keyOf(xobj::ZAZValue value);

template <class Handle>
Handle fromKey(const void* key) {
    const auto [object, deviant] = DeviantRegistry::getVariantInfo(key);
    return castTo<Handle>(object, deviant);
}

/// One call of a method.
class Call {
public:
    Call(const xobj::ZAZValue* inputs, xobj::ZAZInterned resultType)
        : inputs_(inputs), resultType_(resultType) {}

    /// Input 0 is the object, unless the method is static.
    template <class Handle>
    Handle handle(std::size_t input) const {
        return fromKey<Handle>(keyOf(inputs_[input]));
    }
    int integer(std::size_t input) const { return static_cast<int>(inputs_[input].raw); }

    xobj::ZAZInterned resultType() const { return resultType_; }

private:
    const xobj::ZAZValue* inputs_;
    xobj::ZAZInterned resultType_;
};

inline xobj::ZAZValue raw(std::int64_t value) {
    return {.raw = value};
}

inline constexpr xobj::ZAZValue nothing{};

/// Adds members to a class under definition.
class ClassBuilder {
public:
    using Body = std::function<xobj::ZAZValue(const Call&)>;
    using Types = std::vector<const char*>;
    using Getter = xobj::ZAZValue (*)(const void* key);

    ClassBuilder(xobj::ZAZClass& hostClass, xobj::ZAZInterned fullName)
        : class_(hostClass), fullName_(fullName) {}

    const char* fullName() const { return fullName_.text().c_str(); }

    void extends(std::string superclass) const;
    /// A method hides the inherited ones of its name.
    void method(const char* name, const char* result, const Types& arguments, Body body) const;
    void staticMethod(const char* name, const char* result, const Types& arguments,
                      Body body) const;
    /// A property that can only be read.
    void property(const char* name, const char* type, Getter getter) const;

private:
    xobj::ZAZClass& class_;
    xobj::ZAZInterned fullName_;
};

/// A class whose objects stand for views in the deviant registry. There are well over a thousand,
/// all made at start-up, so it keeps no texts of its own.
class ClassInfo : public xobj::ZAZClassInfo {
public:
    /// The description is a text that lasts.
    ClassInfo(std::string_view shortName, const char* description, xobj::ZAZInterned hostClass);

    const char* getName() const final { return shortName_; }
    const char* getDescription() const final { return description_; }
    const char* getDetailedDescription() const final { return description_; }
    void initializeClass(xobj::ZAZClass* hostClass, const xobj::ZAZClient* client) final;
    bool createsInstances() const final { return false; }
    void destroyInstance(const xobj::ZAZClient* client, void* key) final;
    bool isNative() const final { return true; }
    bool isHandle() const final { return true; }

private:
    virtual void define(const ClassBuilder& self) const = 0;

    const char* shortName_; ///< The end of the host class's name.
    const char* description_;
    xobj::ZAZInterned hostClass_;
};

/// Base of the properties that can only be read, and whose values are arrays.
class ReadOnlyProperty : public xobj::factory::impl::PropertyImplBase {
public:
    ReadOnlyProperty(const char* name, const char* type);

    xobj::ZAZInterned getDataType() const final { return type_; }
    std::uint32_t getMemberSetAccess() const final { return 1; }
    void setValue(xobj::ZAZInterface* object, xobj::ZAZValue value) final;
    void releaseValue(xobj::ZAZInterface* object, xobj::ZAZValue value) final;

private:
    xobj::ZAZInterned type_;
};

} // namespace TQV::hb::native
