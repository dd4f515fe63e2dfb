#pragma once

// A container that is shared until somebody writes to it.

#include "platform/tqv/lasting.h"

#include <atomic>
#include <cstdint>

namespace Performance {

/// A container, and the number of its holders. It is written only while that is 1.
template <class C>
struct COWWrapperTypedData {
    /// The empty block on which every wrapper starts. It holds itself, so it is never written, and
    /// it is never destroyed, since a wrapper may outlive the other statics at exit.
    static COWWrapperTypedData* getSharedNull() {
        static TQV::Lasting<COWWrapperTypedData> shared_null;
        return &shared_null.object;
    }

    std::atomic<std::int32_t> count = 1;
    C container{};
};

template <class C>
class COWWrapper;

/// Marks the time for which its owner may write to a wrapper's container.
template <class C>
class COWDataAccessToken {
public:
    COWDataAccessToken() = default;
    COWDataAccessToken(const COWDataAccessToken&) = delete;
    COWDataAccessToken& operator=(const COWDataAccessToken&) = delete;
    ~COWDataAccessToken() { bind(nullptr); }

private:
    friend COWWrapper<C>;

    void bind(COWWrapper<C>* wrapper) {
        if (wrapper_) {
            --wrapper_->tokenCount_;
        }
        wrapper_ = wrapper;
        if (wrapper_) {
            ++wrapper_->tokenCount_;
        }
    }

    COWWrapper<C>* wrapper_ = nullptr;
};

template <class C>
class COWWrapper {
public:
    using Data = COWWrapperTypedData<C>;

    COWWrapper() { ++block_->count; }
    COWWrapper(const COWWrapper&) = delete;
    COWWrapper& operator=(const COWWrapper&) = delete;
    virtual ~COWWrapper() { releaseCowData(nullptr); }

    const C& read() const { return block_->container; }

    /// The container of a block that no other wrapper holds.
    C& write() {
        detach_helper();
        return block_->container;
    }

    /// The same, with the token bound to this wrapper.
    C& publicDataRef(COWDataAccessToken<C>& token) {
        C& container = write();
        token.bind(this);
        return container;
    }

    std::uint32_t tokenCount() const { return tokenCount_; }

private:
    friend COWDataAccessToken<C>;

    void detach_helper() {
        if (block_->count != 1) {
            releaseCowData(new Data{1, block_->container});
        }
    }

    void releaseCowData(Data* replacement) noexcept {
        if (--block_->count <= 0) {
            delete block_;
        }
        block_ = replacement;
    }

    Data* block_ = Data::getSharedNull();
    std::uint32_t tokenCount_ = 0;
};

template <class C>
class COWWrapperContainer : public COWWrapper<C> {};

template <class C>
class COWWrapperContainerSequential final : public COWWrapperContainer<C> {};

} // namespace Performance
