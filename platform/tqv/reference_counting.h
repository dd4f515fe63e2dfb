#pragma once

#include "platform/tqv/cast.h"

#include <cstddef>
#include <utility>

namespace TQV {

/// Keeps count of the infrastructure's objects, so that one that is never cleaned up shows.
class Cleanup {
public:
    Cleanup(const Cleanup&) = delete;
    Cleanup& operator=(const Cleanup&) = delete;

    /// Zero when no host is running and no handle is held.
    static std::size_t liveObjects() { return sLiveObjects; }

    /// Takes one object that is meant to last out of that count.
    struct Exemption {
        Exemption() { --sLiveObjects; }
        Exemption(const Exemption&) = delete;
        Exemption& operator=(const Exemption&) = delete;
        ~Exemption() { ++sLiveObjects; }
    };

protected:
    Cleanup() { ++sLiveObjects; }
    ~Cleanup() { --sLiveObjects; }

private:
    static std::size_t sLiveObjects;
};

/// The root of every interface. Interfaces inherit singly, so this one is reached without a cast.
class ReferenceCountingIntf : public Cleanup {
public:
    using Domain = VisitationDomain;

    /// Retracts the object from the deviant registry, if it is registered.
    virtual ~ReferenceCountingIntf();
    virtual void incRef() const = 0;
    virtual void decRef() const = 0;
    virtual int numRef() const { return 0; }
    virtual void* getListOfReferences() const { return nullptr; }
    /// The same object as the interface that the key names, or null.
    virtual void* cast(const CastKey& key);

    bool registered() const { return firstView_ != 0; }

private:
    friend class DeviantRegistry;

    std::uint32_t firstView_ = 0;
};

/// Gives an interface a count, and deletes the object when that returns to zero.
template <class Intf>
class Counted : public Intf {
public:
    using Intf::Intf;

    void incRef() const final { ++count_; }
    void decRef() const final {
        if (--count_ == 0) {
            delete this;
        }
    }
    int numRef() const final { return count_; }

private:
    mutable int count_ = 0;
};

/// One reference to a counted object, or null.
template <class T>
class CountedPtr {
public:
    CountedPtr() = default;
    explicit CountedPtr(T* object) : object_(object) {
        if (object_) {
            object_->incRef();
        }
    }
    CountedPtr(const CountedPtr& other) : CountedPtr(other.object_) {}
    CountedPtr(CountedPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    CountedPtr& operator=(CountedPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~CountedPtr() {
        if (object_) {
            object_->decRef();
        }
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

} // namespace TQV
