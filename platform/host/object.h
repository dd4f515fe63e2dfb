#pragma once

// Host objects, and their binding to the native objects that they stand for.

#include "platform/host/array.h"
#include "platform/host/recycled.h"

namespace xobj {

namespace internal {
class HostClass;
}
namespace factory::basic {
class BindingRegistry;
}

/// A host object. Its last release calls destroyInstance of its class info.
class ZAZInterface final : public haArray_tag, public Recycled<ZAZInterface> {
public:
    /// An object under construction, not bound yet.
    explicit ZAZInterface(internal::HostClass& hostClass)
        : haArray_tag(haClassID::Object, Shape::HostObject), class_(&hostClass) {}

    /// An object has one key, which serves under every name. It is null during construction.
    void* getNativeKey(ZAZInterned /*className*/) const { return key_; }

    /// Null once the host has shut down.
    internal::HostClass* hostClass() const { return class_; }

    /// Lets go of the native object and of the class: at the last release, or at shutdown.
    void expire() noexcept;

private:
    friend haArray_tag;
    friend factory::basic::BindingRegistry;
    ~ZAZInterface() { expire(); }

    internal::HostClass* class_;
    void* key_ = nullptr;
};

/// One reference to a host object.
using ZAZInterfacePtr = std::unique_ptr<ZAZInterface, ReleaseArray>;

namespace internal {
/// Raises if the array holds no objects or is too short.
ZAZInterface* objectInRow(const haArray_tag* row, std::size_t index);
} // namespace internal

namespace factory::basic {

/// Keeps one host object for each native key.
class BindingRegistry {
public:
    /// A new reference to the host object of `key`, which is made, of the named class, if there is
    /// none. A null key gives a fresh empty value of the named type.
    static ZAZValue announce(void* key, ZAZInterned className, bool& isNew);
    static ZAZValue announce(void* key, ZAZInterned className);

    /// Binds the object under construction in `array`. With `callDestroy`, its death is reported
    /// to the class info; every binding here asks for that.
    static void announceForConstructor(void* key, ZAZInterned className, haArray_tag* array,
                                       bool callDestroy);

    static void remove(const void* key) noexcept;
};

} // namespace factory::basic
} // namespace xobj

/// An element of an array of host objects.
inline xobj::ZAZInterfacePtr omGetArrayElement(const haArray_tag* array, std::size_t index) {
    auto* object = array->isHostObject() && index == 0
                       ? static_cast<xobj::ZAZInterface*>(const_cast<haArray_tag*>(array))
                       : xobj::internal::objectInRow(array, index);
    object->retain();
    return xobj::ZAZInterfacePtr(object);
}

/// The same for an object under construction, which this host keeps like any other.
inline xobj::ZAZInterfacePtr cosiGetArrayElement(const haArray_tag* array, std::size_t index) {
    return omGetArrayElement(array, index);
}
