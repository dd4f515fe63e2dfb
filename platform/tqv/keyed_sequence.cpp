/*
 * Builds a full sequence, with checked access, edits and iterators, on the few index operations
 * that a derived class supplies. An edit calls prepareEdit first, then checks its index or
 * iterators, and only then changes anything. The iterator forms turn a position into an index by
 * asking the iterator, which searches for its entry by key. The edits that return an iterator run
 * the announcing forms and hand back what those announce.
 */
#include "platform/tqv/keyed_sequence.h"

#include <algorithm>
#include <optional>

namespace TQV {

namespace check = Generic::check;
using Generic::IteratorOwner;
using Generic::Ref;

// Stands on an entry, not on an index, so each use first finds where that entry is now. The end is
// the lack of an entry, and so stays the end however the sequence grows or shrinks.
class KeyedSequence::Iterator final : public IteratorProxy {
public:
    struct Entry {
        Key key;
        Ref value; ///< Held so that the key is not given to another entry.
    };

    Iterator(const KeyedSequence& sequence, int index) : sequence_(&sequence) { moveTo(index); }
    /// On an entry that is looked for from `index`, and may be made only after this.
    Iterator(const KeyedSequence& sequence, int index, Entry entry)
        : sequence_(&sequence), entry_(std::move(entry)), lastIndex_(index) {}

    /// Null unless it is an iterator of this sequence.
    static const Iterator* of(const KeyedSequence& sequence, const IteratorIntf* iterator) {
        const auto* own = dynamic_cast<const Iterator*>(iterator);
        // Identity is compared, not the address, so that two objects that view one sequence accept
        // each other's iterators.
        return own && own->sequence_->identity() == sequence.identity() ? own : nullptr;
    }

    /// Looks outward from where the entry was last seen: the cost is the distance it has moved.
    int index() const {
        const int size = sequence_->size();
        if (!entry_) {
            return size;
        }
        // Erasures may have left the last index beyond the end: with 5 remembered and a size of 4,
        // the search starts at 3.
        const int start = std::min(lastIndex_, size - 1);
        // Goes on until both sides have run out. From 3 in a size of 5 it tries 3, then 2 and 4,
        // then 1, then 0.
        for (int distance = 0; distance <= start || start + distance < size; ++distance) {
            for (const int candidate : {start - distance, start + distance}) {
                if (candidate >= 0 && candidate < size &&
                    sequence_->keyAt(candidate) == entry_->key) {
                    // Remembered even though the method is const, so that the next search starts
                    // here.
                    return lastIndex_ = candidate;
                }
            }
        }
        // Reached when no entry has the key, as after the entry was erased.
        check::notStale(true);
        return size;
    }

    void moveTo(int index) {
        // The index may equal the size, which means the end. The value is held for its key's sake
        // and never handed out, so an empty deviant will do; current() reads it anew in the
        // caller's deviant.
        entry_ = index == sequence_->size()
                     ? std::nullopt
                     : std::optional<Entry>({sequence_->keyAt(index), sequence_->at({}, index)});
        lastIndex_ = index;
    }

    Ref current(const Deviant& deviant) const override {
        const int here = index();
        check::notAtEnd(!entry_);
        return sequence_->at(deviant, here);
    }

    void next(const Deviant& /*deviant*/) override {
        const int here = index();
        check::notAtEnd(!entry_);
        moveTo(here + 1);
    }

    void previous(const Deviant& /*deviant*/) override {
        const int here = index();
        // The end of an empty sequence has index 0 too, so it is caught here as well.
        check::notAtBeginning(here == 0);
        moveTo(here - 1);
    }

    IteratorOwner clone() const override { return sequence_->iteratorAt(index()); }

    bool equal(const IteratorIntf* other) const override {
        const int here = index();
        const Iterator* own = of(*sequence_, other);
        // Both indices are looked up now, so remembered positions that are out of date do not
        // matter. Two end iterators agree, since both give the size.
        return own && own->index() == here;
    }

private:
    // A counted reference: the sequence lasts at least as long as its iterators.
    CountedPtr<const KeyedSequence> sequence_;
    std::optional<Entry> entry_; ///< None at the end.
    mutable int lastIndex_ = 0;
};

namespace {

/// The iterator that an edit announces.
template <class Edit>
IteratorOwner announcedBy(Edit edit) {
    IteratorOwner announced;
    // The edit announces before it changes anything. If the change then raises, the stored
    // iterator is dropped and the caller gets none.
    edit([&announced](IteratorOwner iterator) { announced = std::move(iterator); });
    return announced;
}

} // namespace

IteratorOwner KeyedSequence::iteratorAt(int index) const {
    return std::make_unique<Iterator>(*this, index);
}

int KeyedSequence::indexOf(const IteratorIntf* position) const {
    const Iterator* own = Iterator::of(*this, position);
    check::ownIterator(own != nullptr);
    return own->index();
}

int KeyedSequence::find(const Deviant& deviant, const Ref& value) const {
    const int count = size();
    int index = 0;
    while (index < count && at(deviant, index) != value) {
        ++index;
    }
    return index;
}

Ref KeyedSequence::generic_at(const Deviant& deviant, int index) const {
    check::index(index, size());
    return at(deviant, index);
}

Ref KeyedSequence::generic_front(const Deviant& deviant) const {
    check::notEmpty(size());
    return at(deviant, 0);
}

Ref KeyedSequence::generic_back(const Deviant& deviant) const {
    check::notEmpty(size());
    return at(deviant, size() - 1);
}

IteratorOwner KeyedSequence::generic_begin(const Deviant& /*deviant*/) const {
    return iteratorAt(0);
}

IteratorOwner KeyedSequence::generic_end(const Deviant& /*deviant*/) const {
    return iteratorAt(size());
}

void KeyedSequence::generic_clear(const Deviant& deviant) {
    prepareEdit(deviant);
    erase(0, size());
}

int KeyedSequence::generic_size(const Deviant& /*deviant*/) const {
    return size();
}

void KeyedSequence::generic_insert(const Deviant& deviant, int index, Ref value) {
    prepareEdit(deviant);
    // One more than the size, since a new entry may also go behind the last: a size of 3 allows 0
    // to 3.
    check::index(index, size() + 1);
    insert(index, value);
}

IteratorOwner KeyedSequence::generic_insert(const Deviant& deviant, const IteratorIntf* position,
                                            Ref value) {
    return announcedBy([&](Announce announce) {
        generic_insertAnnounced(deviant, position, std::move(value), announce);
    });
}

IteratorOwner KeyedSequence::generic_erase(const Deviant& deviant, const IteratorIntf* position) {
    return announcedBy(
        [&](Announce announce) { generic_eraseAnnounced(deviant, position, announce); });
}

IteratorOwner KeyedSequence::generic_erase(const Deviant& deviant, const IteratorIntf* first,
                                           const IteratorIntf* last) {
    return announcedBy(
        [&](Announce announce) { generic_eraseAnnounced(deviant, first, last, announce); });
}

// The iterators are made before the change, since making them is what can fail.

void KeyedSequence::generic_insertAnnounced(const Deviant& deviant, const IteratorIntf* position,
                                            Ref value, Announce announce) {
    prepareEdit(deviant);
    const int index = indexOf(position);
    // The key is asked for before the insertion, while keyFor can still foretell it. If an equal
    // entry keeps the value out, the iterator finds that entry instead, searching outward from the
    // index.
    announce(std::make_unique<Iterator>(*this, index, Iterator::Entry{keyFor(value), value}));
    insert(index, value);
}

void KeyedSequence::generic_eraseAnnounced(const Deviant& deviant, const IteratorIntf* position,
                                           Announce announce) {
    prepareEdit(deviant);
    const int index = indexOf(position);
    check::notAtEnd(index == size());
    // Follows the next entry by key. Erasing 2 of 5 entries' indices leaves it remembering 3, and
    // its next search finds the entry at 2. After the last entry is erased, it is the end.
    announce(iteratorAt(index + 1));
    erase(index, index + 1);
}

void KeyedSequence::generic_eraseAnnounced(const Deviant& deviant, const IteratorIntf* first,
                                           const IteratorIntf* last, Announce announce) {
    prepareEdit(deviant);
    const int from = indexOf(first);
    const int to = indexOf(last);
    // Equal positions pass and erase nothing.
    check::range(from <= to);
    announce(iteratorAt(to));
    erase(from, to);
}

void KeyedSequence::generic_erase(const Deviant& deviant, int index) {
    prepareEdit(deviant);
    check::index(index, size());
    erase(index, index + 1);
}

void KeyedSequence::generic_pop_back(const Deviant& deviant) {
    prepareEdit(deviant);
    check::notEmpty(size());
    erase(size() - 1, size());
}

void KeyedSequence::generic_pop_front(const Deviant& deviant) {
    prepareEdit(deviant);
    check::notEmpty(size());
    erase(0, 1);
}

void KeyedSequence::generic_push_back(const Deviant& deviant, Ref value) {
    prepareEdit(deviant);
    append(value);
}

void KeyedSequence::generic_push_front(const Deviant& deviant, Ref value) {
    prepareEdit(deviant);
    insert(0, value);
}

void KeyedSequence::generic_replace(const Deviant& deviant, int index, Ref value) {
    prepareEdit(deviant);
    check::index(index, size());
    replace(index, value);
}

bool KeyedSequence::generic_contains(const Deviant& deviant, Ref value) const {
    // A value of another type is merely unequal to the elements, so it gives false and does not
    // raise.
    return find(deviant, value) < size();
}

const char* KeyedSequence::generic_getXobjName(bool /*immutable*/, bool /*immutableElements*/,
                                               const char* defaultName) const {
    return defaultName;
}

int KeyedSequence::generic_removeAll(const Deviant& deviant, Ref value) {
    prepareEdit(deviant);
    return removeAll(value);
}

} // namespace TQV
