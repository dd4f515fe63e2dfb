#pragma once

// The carrier in which elements travel into and out of untyped sequences.

#include "platform/host/recycled.h"
#include "platform/tqv/assertion.h"

#include <cstdint>
#include <utility>

namespace TQV::Generic {

/// One reference to a box that holds a copy of an element.
struct Ref {
    using Manager = void (*)(void* box, bool addRef);
    using Equality = bool (*)(const void* first, const void* second);

    /// Takes over one reference.
    Ref(void* newBox, Manager manager, Equality equality)
        : box(newBox), manage(manager), equal(equality) {}
    Ref(const Ref& other) noexcept
        : box(other.box), reserved(other.reserved), manage(other.manage), equal(other.equal) {
        manage(box, true);
    }
    Ref(Ref&& other) noexcept
        : box(std::exchange(other.box, nullptr)), reserved(other.reserved), manage(other.manage),
          equal(other.equal) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(box, other.box);
        manage = std::exchange(other.manage, manage);
        equal = other.equal;
        return *this;
    }
    ~Ref() {
        if (box) {
            manage(box, false);
        }
    }

    bool operator==(const Ref& other) const {
        return manage == other.manage && equal(box, other.box);
    }

    void* box;
    std::uint64_t reserved = 0;
    Manager manage;
    Equality equal;
};

template <class T>
struct Box : xobj::Recycled<Box<T>> {
    explicit Box(const T& element) : value(element) {} // NOLINT(modernize-pass-by-value)

    T value;
    std::uint32_t count = 1;
};

// The address of a type's manager tells what a box holds, so there must be one in the process: the
// library that owns T instantiates these three, once, from ref_instances.h.
template <class T>
void manageBoxedValue(void* box, bool addRef);
template <class T>
bool equalBoxedValues(const void* first, const void* second);
template <class T>
Ref makeValueRef(const T& value);

inline void requireBoxOf(Ref::Manager type, const Ref& ref) {
    require(ref.manage == type && ref.box, "sequence element is of another type");
}

/// Raises if the box holds another type.
template <class T>
const T& unbox(const Ref& ref) {
    requireBoxOf(&manageBoxedValue<T>, ref);
    return static_cast<const Box<T>*>(ref.box)->value;
}

} // namespace TQV::Generic
