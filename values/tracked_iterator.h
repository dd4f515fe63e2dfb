#pragma once

// What keeps the iterators of the value containers from reading freed or foreign storage.

#include "platform/tqv/sequence.h"

#include <utility>
#include <vector>

namespace TQV {

/// Selects the implementation of a container for value types.
struct TRUE_TYPE {};

/// An iterator whose container tells it when its position has ceased to exist.
class TrackedIterator : public IteratorProxy {
public:
    /// Stands for a position. Two iterators of one container are equal if their keys are.
    using Key = std::uintptr_t;
    class Storage;
    class Anchor;
    class IndexedAnchors;

    TrackedIterator(const TrackedIterator&) = delete;
    TrackedIterator& operator=(const TrackedIterator&) = delete;
    ~TrackedIterator() override;

    bool equal(const IteratorIntf* other) const final;

    /// Raises unless `iterator` is of the container with this storage, and is still valid.
    static const TrackedIterator& of(const Storage& storage, const IteratorIntf* iterator);

    /// Raises if the iterator is no longer valid.
    Key key() const;

protected:
    /// The anchor is that of the key's position, in this storage. The pointer is copied here, so
    /// that no container compiles the copy into each of its ways of making an iterator.
    TrackedIterator(const std::shared_ptr<Storage>& storage, Key key, Anchor& anchor) noexcept;

    const std::shared_ptr<Storage>& storage() const { return storage_; }
    void moveTo(Key key, Anchor& anchor) noexcept;

private:
    static const TrackedIterator* over(const Storage& storage, const IteratorIntf* iterator);
    void link(Anchor& anchor) noexcept;
    void unlink() noexcept;

    std::shared_ptr<Storage> storage_;
    Key key_;
    TrackedIterator* next_ = nullptr; ///< At the same position.
    /// What points to this iterator: its anchor, or the one before it. Null once it is not valid.
    TrackedIterator** link_ = nullptr;
};

/// Base of what a container shares with its iterators, which keep it alive.
class TrackedIterator::Storage {};

/// A position of a container, which knows the iterators that stand at it. They cease to be valid
/// when it is destroyed; none of them is found by searching, so no step costs more for there being
/// many. A move takes them along, as when a vector of anchors grows.
class TrackedIterator::Anchor {
public:
    Anchor() = default;
    Anchor(Anchor&& other) noexcept;
    ~Anchor() { invalidate(); }

private:
    friend TrackedIterator;

    void invalidate() noexcept;

    TrackedIterator* first_ = nullptr;
};

/// The positions of a container whose iterators stand at an index. An anchor is made as far as an
/// iterator goes, so that a container without iterators has none.
class TrackedIterator::IndexedAnchors {
public:
    /// Making one may raise, so an iterator takes its anchor before it leaves its place.
    Anchor& at(std::size_t index);
    /// Makes the iterators at this index and after it invalid.
    void invalidateFrom(std::size_t first) noexcept;

private:
    std::vector<Anchor> anchors_;
};

// Inline, since every entry that a container destroys comes here, nearly always without iterators.
inline void TrackedIterator::Anchor::invalidate() noexcept {
    while (first_) {
        TrackedIterator* const stale = std::exchange(first_, first_->next_);
        stale->next_ = nullptr;
        stale->link_ = nullptr;
    }
}

/// Base of a container whose iterators are tracked. It holds the storage as they do, so that making
/// one converts no pointer, and releasing it is compiled once rather than for every container.
class TrackedSequence : public Generic::SequenceIntf {
protected:
    explicit TrackedSequence(std::shared_ptr<TrackedIterator::Storage> storage) noexcept;
    ~TrackedSequence() override;

    const std::shared_ptr<TrackedIterator::Storage>& storage() const { return storage_; }

private:
    std::shared_ptr<TrackedIterator::Storage> storage_;
};

} // namespace TQV
