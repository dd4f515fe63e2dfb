#pragma once

// What keeps the iterators of the value containers from reading freed or foreign storage.

#include "platform/tqv/sequence.h"

#include <boost/intrusive/set.hpp>

namespace TQV {

/// Selects the implementation of a container for value types.
struct TRUE_TYPE {};

/// An iterator whose container tells it when its position has ceased to exist.
class TrackedIterator : public IteratorProxy {
public:
    /// Stands for a position. Two iterators of one container are equal if their keys are.
    using Key = std::uintptr_t;
    class Storage;

    ~TrackedIterator() override;

    bool equal(const IteratorIntf* other) const final;

    /// Raises unless `iterator` is of the container with this storage, and is still valid.
    static const TrackedIterator& of(const Storage& storage, const IteratorIntf* iterator);

    /// Raises if the iterator is no longer valid.
    Key key() const;

protected:
    TrackedIterator(std::shared_ptr<Storage> storage, Key key);

    const std::shared_ptr<Storage>& storage() const { return storage_; }
    void setKey(Key key) noexcept;

private:
    struct KeyOf {
        using type = Key;
        const Key& operator()(const TrackedIterator& iterator) const { return iterator.key_; }
    };
    using Hook = boost::intrusive::set_member_hook<>;

    static const TrackedIterator* over(const Storage& storage, const IteratorIntf* iterator);
    void untrack() noexcept;

    std::shared_ptr<Storage> storage_;
    Key key_;
    Hook hook_; ///< Linked for as long as the iterator is valid.
};

/// Base of what a container shares with its iterators, which keep it alive. It finds the valid ones
/// by key, in a time that depends on how many there are and not on the size of the container.
class TrackedIterator::Storage {
public:
    /// Those whose key is from `first` to `last`, inclusive.
    void invalidate(Key first, Key last = ~Key{0}) noexcept;

private:
    friend TrackedIterator;

    boost::intrusive::multiset<
        TrackedIterator,
        boost::intrusive::member_hook<TrackedIterator, Hook, &TrackedIterator::hook_>,
        boost::intrusive::key_of_value<KeyOf>>
        valid_;
};

} // namespace TQV
