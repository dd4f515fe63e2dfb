/*
 * Puts an owning layer in front of a sequence, so that a container without a reference count can
 * still be shared by handles. The base class passes calls with unchanged arguments to the target
 * it owns, and the derived class adds only the count. When the count falls back to zero the proxy
 * deletes itself, and the target goes with it.
 */
#pragma once

#include "platform/tqv/sequence.h"

namespace TQV {

/// Owns a sequence, and forwards every operation to it.
class SequenceProxy : public Generic::SequenceIntf {
    using Ref = Generic::Ref;
    using IteratorIntf = Generic::IteratorIntf;
    using IteratorOwner = Generic::IteratorOwner;

public:
    // The target must not be null: the forwarding methods dereference it without a check.
    explicit SequenceProxy(std::unique_ptr<SequenceIntf> target) : target_(std::move(target)) {}

    // Index and emptiness checks are left to the target, so errors are raised there. The
    // forwarding methods are final, so a derived class cannot change what they do.
    Ref generic_at(const Deviant& d, int index) const final {
        return target_->generic_at(d, index);
    }
    Ref generic_front(const Deviant& d) const final { return target_->generic_front(d); }
    Ref generic_back(const Deviant& d) const final { return target_->generic_back(d); }
    // The iterator is the target's own and is not wrapped. It can therefore be passed back through
    // the proxy and still be recognised by a target that accepts only its own iterators, as
    // ListQImpl does.
    IteratorOwner generic_begin(const Deviant& d) const final { return target_->generic_begin(d); }
    IteratorOwner generic_end(const Deviant& d) const final { return target_->generic_end(d); }
    void generic_clear(const Deviant& d) final { target_->generic_clear(d); }
    int generic_size(const Deviant& d) const final { return target_->generic_size(d); }
    void generic_insert(const Deviant& d, int index, Ref value) final {
        target_->generic_insert(d, index, value);
    }
    IteratorOwner generic_insert(const Deviant& d, const IteratorIntf* position, Ref value) final {
        return target_->generic_insert(d, position, value);
    }
    IteratorOwner generic_erase(const Deviant& d, const IteratorIntf* position) final {
        return target_->generic_erase(d, position);
    }
    IteratorOwner generic_erase(const Deviant& d, const IteratorIntf* first,
                                const IteratorIntf* last) final {
        return target_->generic_erase(d, first, last);
    }
    void generic_erase(const Deviant& d, int index) final { target_->generic_erase(d, index); }
    void generic_pop_back(const Deviant& d) final { target_->generic_pop_back(d); }
    void generic_pop_front(const Deviant& d) final { target_->generic_pop_front(d); }
    void generic_push_back(const Deviant& d, Ref value) final {
        target_->generic_push_back(d, value);
    }
    void generic_push_front(const Deviant& d, Ref value) final {
        target_->generic_push_front(d, value);
    }
    void generic_replace(const Deviant& d, int index, Ref value) final {
        target_->generic_replace(d, index, value);
    }
    bool generic_contains(const Deviant& d, Ref value) const final {
        return target_->generic_contains(d, value);
    }
    const char* generic_getXobjName(bool immutable, bool immutableElements,
                                    const char* defaultName) const final {
        return target_->generic_getXobjName(immutable, immutableElements, defaultName);
    }
    int generic_removeAll(const Deviant& d, Ref value) final {
        return target_->generic_removeAll(d, value);
    }
    void generic_insertAnnounced(const Deviant& d, const IteratorIntf* position, Ref value,
                                 Announce announce) final {
        target_->generic_insertAnnounced(d, position, value, announce);
    }
    void generic_eraseAnnounced(const Deviant& d, const IteratorIntf* position,
                                Announce announce) final {
        target_->generic_eraseAnnounced(d, position, announce);
    }
    void generic_eraseAnnounced(const Deviant& d, const IteratorIntf* first,
                                const IteratorIntf* last, Announce announce) final {
        target_->generic_eraseAnnounced(d, first, last, announce);
    }

private:
    std::unique_ptr<SequenceIntf> target_;
};

/// Gives a container, which counts no references itself, the lifetime of its handles.
class GenericReferenceCountingSequenceProxy final : public SequenceProxy {
public:
    using SequenceProxy::SequenceProxy;

    // The count starts at zero, so a new proxy belongs to nobody until the first call here. A
    // negative count is left by one release too many, and is refused rather than revived.
    void incRef() const override {
        require(count_ >= 0, message::negativeCount, {source, 26});
        ++count_;
    }

    // The decrement is part of the checked expression and must be evaluated. From 2 the count goes
    // to 1 and the proxy stays; from 1 it goes to 0 and the proxy is deleted; from 0 it goes to
    // -1, which fails the check before the deletion is reached.
    void decRef() const override {
        require(--count_ >= 0, message::negativeCount, {source, 35});
        if (count_ == 0) {
            // Requires that the proxy was made with new, as SequenceCreator does. No member may be
            // touched after this.
            delete this;
        }
    }

    int numRef() const override { return count_; }

private:
    static constexpr const char* source = "tqv/kernel/containers/sequence/SequenceProxy";

    // Mutable because counting is const in the interface. It is a plain int, so threads that share
    // a sequence must not change the count at the same time.
    mutable int count_ = 0;
};

} // namespace TQV
