#pragma once

#include "platform/tqv/assertion.h"
#include "platform/tqv/deviant.h"
#include "platform/tqv/reference_counting.h"

namespace TQV {

/// The read-only view of an object in one deviant. It owns one reference, unless it is null.
template <class Intf>
class ImmutableHandle {
public:
    using Pointee = Intf;
    /// The interface whose cast key narrows to this kind of handle.
    using Interface = Intf;
    static constexpr bool isImmutable = true;

    ImmutableHandle() = default;
    ImmutableHandle(Intf* intf, Deviant deviant) : intf_(intf), deviant_(deviant) {}

    Intf* intf() const { return intf_.get(); }
    const Deviant& deviant() const { return deviant_; }
    void setDeviant(Deviant deviant) { deviant_ = deviant; }
    explicit operator bool() const { return static_cast<bool>(intf_); }

    /// Raises the null-handle assertion, at the given place, for a null handle.
    Intf& checked(Location where = Location::here()) const {
        require(static_cast<bool>(intf_), message::nullHandle, where);
        return *intf_;
    }

    /// Two handles are equal when they are views of one object.
    bool operator==(const ImmutableHandle& other) const { return intf() == other.intf(); }

private:
    CountedPtr<Intf> intf_;
    Deviant deviant_;
};

/// The view that may change the object. It serves wherever the read-only one does.
template <class Immutable>
class Mutable : public Immutable {
public:
    static constexpr bool isImmutable = false;
    using Immutable::Immutable;
};

/// The object as another of its interfaces, or null.
template <class Intf, class Pointee = Intf>
[[gnu::always_inline]] inline Pointee* narrow(ReferenceCountingIntf* object) {
    return static_cast<Pointee*>(object ? object->cast(castKey<Intf>()) : nullptr);
}

/// The object as a handle of another kind. That is null, but keeps the deviant, if it does not fit.
template <class Handle>
Handle castTo(ReferenceCountingIntf* object, Deviant deviant) {
    return Handle(narrow<typename Handle::Interface, typename Handle::Pointee>(object), deviant);
}

template <class Handle, class Intf>
Handle castTo(const ImmutableHandle<Intf>& source) {
    return castTo<Handle>(source.intf(), source.deviant());
}

} // namespace TQV
