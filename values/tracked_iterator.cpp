#include "values/tracked_iterator.h"

namespace TQV {

TrackedIterator::TrackedIterator(std::shared_ptr<Storage> storage, Key key)
    : storage_(std::move(storage)), key_(key) {
    storage_->valid_.insert(*this);
}

TrackedIterator::~TrackedIterator() {
    untrack();
}

void TrackedIterator::untrack() noexcept {
    if (hook_.is_linked()) {
        storage_->valid_.erase(storage_->valid_.iterator_to(*this));
    }
}

void TrackedIterator::setKey(Key key) noexcept {
    untrack();
    key_ = key;
    storage_->valid_.insert(*this);
}

TrackedIterator::Key TrackedIterator::key() const {
    Generic::check::notStale(!hook_.is_linked());
    return key_;
}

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

bool TrackedIterator::equal(const IteratorIntf* other) const {
    const Key here = key();
    const TrackedIterator* own = over(*storage_, other);
    return own && own->key() == here;
}

void TrackedIterator::Storage::invalidate(Key first, Key last) noexcept {
    valid_.erase(valid_.lower_bound(first), valid_.upper_bound(last));
}

} // namespace TQV
