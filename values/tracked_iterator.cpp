/*
 * Links the iterators at one position into a list that starts at the position's anchor, so that
 * destroying the anchor can mark them stale. Each iterator also keeps the address of the pointer
 * that leads to it, which lets it leave the list without a search. A null address means stale, and
 * reading the key checks for that first.
 */
#include "values/tracked_iterator.h"

namespace TQV {

// NOLINTNEXTLINE(modernize-pass-by-value): the copy is made here, not by every caller.
TrackedIterator::TrackedIterator(const std::shared_ptr<Storage>& storage, Key key,
                                 Anchor& anchor) noexcept
    : storage_(storage), key_(key) {
    link(anchor);
}

// Without this the anchor or a neighbour would keep a pointer to a destroyed iterator.
TrackedIterator::~TrackedIterator() {
    unlink();
}

void TrackedIterator::link(Anchor& anchor) noexcept {
    next_ = anchor.first_;
    if (next_) {
        next_->link_ = &next_;
    }
    link_ = &anchor.first_;
    anchor.first_ = this;
}

// Does nothing for an iterator that is already stale, since its anchor has cut both links.
void TrackedIterator::unlink() noexcept {
    if (link_) {
        *link_ = next_;
        if (next_) {
            next_->link_ = link_;
        }
        link_ = nullptr;
        next_ = nullptr;
    }
}

void TrackedIterator::moveTo(Key key, Anchor& anchor) noexcept {
    unlink();
    key_ = key;
    link(anchor);
}

TrackedIterator::Key TrackedIterator::key() const {
    Generic::check::notStale(link_ == nullptr);
    return key_;
}

// The cast gives null for a null pointer or another iterator class, so those count as foreign,
// like an iterator over other storage.
const TrackedIterator* TrackedIterator::over(const Storage& storage, const IteratorIntf* iterator) {
    const auto* tracked = dynamic_cast<const TrackedIterator*>(iterator);
    return tracked && tracked->storage_.get() == &storage ? tracked : nullptr;
}

const TrackedIterator& TrackedIterator::of(const Storage& storage, const IteratorIntf* iterator) {
    const TrackedIterator* own = over(storage, iterator);
    Generic::check::ownIterator(own != nullptr);
    own->key();
    return *own;
}

// An iterator of another container is unequal, but a stale one on either side raises if both share
// the storage.
bool TrackedIterator::equal(const IteratorIntf* other) const {
    const Key here = key();
    const TrackedIterator* own = over(*storage_, other);
    return own && own->key() == here;
}

// Only the first iterator points into the anchor itself; the others point to a neighbour's next_,
// which has not moved.
TrackedIterator::Anchor::Anchor(Anchor&& other) noexcept
    : first_(std::exchange(other.first_, nullptr)) {
    if (first_) {
        first_->link_ = &first_;
    }
}

TrackedIterator::Anchor& TrackedIterator::IndexedAnchors::at(std::size_t index) {
    // Growing may relocate the anchors, so a reference from an earlier call must not be kept
    // across this one.
    if (index >= anchors_.size()) {
        anchors_.resize(index + 1);
    }
    return anchors_[index];
}

// Shrinking destroys the anchors from here on, and their destructors mark the iterators stale.
// Past the end there is no anchor, hence no iterator to mark.
void TrackedIterator::IndexedAnchors::invalidateFrom(std::size_t first) noexcept {
    if (first < anchors_.size()) {
        anchors_.resize(first);
    }
}

TrackedSequence::TrackedSequence(std::shared_ptr<TrackedIterator::Storage> storage) noexcept
    : storage_(std::move(storage)) {}

TrackedSequence::~TrackedSequence() = default;

} // namespace TQV
