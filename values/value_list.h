/*
 * Implements a sequence as a vector inside storage that the list shares with its iterators.
 * Iterators hold an index and read the current array through that storage, so they survive a
 * reallocation and even the list itself. Changes of length go through insert, erase or
 * generic_removeAll, which alter the array and then invalidate the anchors from the first place
 * affected. Methods that take an iterator first turn it into an index, which raises for a foreign
 * or stale one.
 */
#pragma once

#include "values/copy_on_write.h"
#include "values/tracked_iterator.h"

#include <algorithm>
#include <vector>

namespace TQV {
namespace ListQImplInternal {

/// A sequence in one contiguous, copy-on-write array. It allows duplicates. An insertion or a
/// removal makes the iterators at and after its place invalid. Nothing counts references to it.
template <class T>
class ListQImplForPrimitives : public TrackedSequence {
    using Ref = Generic::Ref;
    using IteratorIntf = Generic::IteratorIntf;
    using IteratorOwner = Generic::IteratorOwner;
    using Array = std::vector<T>;

    struct Storage : TrackedIterator::Storage {
        Performance::COWWrapperContainerSequential<Array> array;
        // Mutable because iterators see the storage as const, yet must register at an anchor when
        // they are made or moved.
        mutable TrackedIterator::IndexedAnchors anchors;
    };

    /// Its key is its index.
    class Iterator final : public TrackedIterator {
    public:
        // Asking for the anchor extends the anchors as far as this index. An end iterator over
        // three elements has index 3 and so needs four anchors.
        Iterator(const std::shared_ptr<TrackedIterator::Storage>& storage, Key index)
            : TrackedIterator(storage, index, shared(*storage).anchors.at(index)) {}

        // Reading the key raises for a stale iterator, so the index used on the array is one that
        // no insertion or removal has touched.
        Ref current(const Deviant&) const override {
            Generic::check::notAtEnd(key() == array().size());
            return Generic::makeValueRef(array()[key()]);
        }
        void next(const Deviant&) override {
            Generic::check::notAtEnd(key() == array().size());
            // The anchor is fetched while the arguments are evaluated, before moveTo leaves the
            // old place. If growing the anchors throws, the iterator still stands where it was.
            moveTo(key() + 1, shared().anchors.at(key() + 1));
        }
        void previous(const Deviant&) override {
            Generic::check::notAtBeginning(key() == 0);
            moveTo(key() - 1, shared().anchors.at(key() - 1));
        }
        // Cloning a stale iterator raises, because key() does.
        IteratorOwner clone() const override {
            return std::make_unique<Iterator>(storage(), key());
        }

    private:
        static const auto& shared(const TrackedIterator::Storage& storage) {
            return static_cast<const ListQImplForPrimitives::Storage&>(storage);
        }
        const auto& shared() const { return shared(*storage()); }
        const Array& array() const { return shared().array.read(); }
    };

public:
    // The base Storage has no virtual destructor. Deletion is still right because a shared_ptr
    // made by make_shared<Storage> remembers the type it was made with.
    ListQImplForPrimitives() : TrackedSequence(std::make_shared<Storage>()) {}

    // Copying or dropping a handle does not affect the list's lifetime; a counting proxy or the
    // caller has to delete it.
    void incRef() const override {}
    void decRef() const override {}

    Ref generic_at(const Deviant&, int index) const override {
        Generic::check::index(index, size(), line(131));
        return Generic::makeValueRef(array()[index]);
    }
    Ref generic_front(const Deviant&) const override {
        Generic::check::notEmpty(size(), line(141));
        return Generic::makeValueRef(array().front());
    }
    Ref generic_back(const Deviant&) const override {
        Generic::check::notEmpty(size(), line(150));
        return Generic::makeValueRef(array().back());
    }
    IteratorOwner generic_begin(const Deviant&) const override { return iteratorAt(0); }
    IteratorOwner generic_end(const Deviant&) const override { return iteratorAt(size()); }
    // On an empty list this removes nothing, so iterators at the end stay valid.
    void generic_clear(const Deviant&) override { erase(0, size()); }
    int generic_size(const Deviant&) const override { return static_cast<int>(size()); }
    bool generic_empty(const Deviant&) const override { return array().empty(); }

    void generic_insert(const Deviant&, int index, Ref value) override {
        // One more than the size, since inserting at the end is allowed: with three elements, 0 to
        // 3 are accepted.
        Generic::check::index(index, size() + 1, line(200));
        insert(index, value);
    }
    IteratorOwner generic_insert(const Deviant&, const IteratorIntf* position, Ref value) override {
        // The index is taken out first because the insertion makes position itself stale. The
        // answer is a new iterator at the inserted element.
        const std::size_t index = indexOf(position);
        insert(index, value);
        return iteratorAt(index);
    }

    IteratorOwner generic_erase(const Deviant&, const IteratorIntf* position) override {
        const std::size_t index = indexOf(position);
        Generic::check::notAtEnd(index == size());
        erase(index, index + 1);
        // The same index now names the element after the removed one, or the end if the last was
        // removed.
        return iteratorAt(index);
    }
    IteratorOwner generic_erase(const Deviant&, const IteratorIntf* first,
                                const IteratorIntf* last) override {
        const std::size_t from = indexOf(first);
        const std::size_t to = indexOf(last);
        // An empty range is accepted and removes nothing; the iterators given stay valid.
        Generic::check::range(from <= to);
        erase(from, to);
        return iteratorAt(from);
    }
    void generic_erase(const Deviant&, int index) override {
        Generic::check::index(index, size(), line(243));
        erase(index, index + 1);
    }
    void generic_pop_back(const Deviant&) override {
        // Must come first: the size is unsigned, so size() - 1 would wrap around on an empty list.
        Generic::check::notEmpty(size(), line(254));
        erase(size() - 1, size());
    }
    void generic_pop_front(const Deviant&) override {
        Generic::check::notEmpty(size(), line(262));
        erase(0, 1);
    }

    void generic_push_back(const Deviant&, Ref value) override { insert(size(), value); }
    void generic_push_front(const Deviant&, Ref value) override { insert(0, value); }
    void generic_replace(const Deviant&, int index, Ref value) override {
        Generic::check::index(index, size(), line(309));
        const T& element = Generic::unbox<T>(value);
        // No position moves, so iterators stay valid, and one at this index reads the new value.
        shared().array.write()[index] = element;
    }

    bool generic_contains(const Deviant&, Ref value) const override { return find(value) < size(); }
    const char* generic_getXobjName(bool, bool, const char* defaultName) const override {
        return defaultName;
    }
    int generic_removeAll(const Deviant&, Ref value) override {
        // Searching first finds the place from which iterators become stale, and avoids asking for
        // write access when the value is absent. Removing 7 from 5, 7, 9, 7 gives first = 1 and
        // returns 2; an iterator at 0 stays valid, those at 1 to 4 do not.
        const std::size_t first = find(value);
        if (first == size()) {
            return 0;
        }
        const std::size_t removed = std::erase(shared().array.write(), Generic::unbox<T>(value));
        shared().anchors.invalidateFrom(first);
        return static_cast<int>(removed);
    }

private:
    static constexpr Location line(int number) {
        return {"tqv/kernel/containers/sequence/list/ListQImplForPrimitives", number};
    }

    const Array& array() const { return shared().array.read(); }
    std::size_t size() const { return array().size(); }

    // Searches linearly for the first equal element. The result is size() if there is none, which
    // callers test for.
    std::size_t find(const Ref& value) const {
        return std::ranges::find(array(), Generic::unbox<T>(value)) - array().begin();
    }

    // Accepts an end iterator and returns size() for it, so a caller that needs an element must
    // check for that itself.
    std::size_t indexOf(const IteratorIntf* position) const {
        return TrackedIterator::of(*storage(), position).key();
    }

    /// An iterator stands in an array that its list alone holds. One instance for every operation
    /// that answers an iterator.
    [[gnu::noinline]] IteratorOwner iteratorAt(std::size_t index) const {
        Performance::COWDataAccessToken<Array> token;
        shared().array.publicDataRef(token);
        return std::make_unique<Iterator>(storage(), index);
    }

    /// One instance for every way of inserting.
    [[gnu::noinline]] void insert(std::size_t index, const Ref& value) {
        const T& element = Generic::unbox<T>(value);
        Array& elements = shared().array.write();
        elements.insert(elements.begin() + index, element);
        // Includes the place itself. Appending to three elements inserts at 3, so an iterator at
        // the old end becomes stale while those at 0 to 2 remain valid.
        shared().anchors.invalidateFrom(index);
    }

    /// One instance for every way of removing.
    [[gnu::noinline]] void erase(std::size_t first, std::size_t last) {
        Array& elements = shared().array.write();
        // Without this test an empty range would make iterators from first onwards stale although
        // nothing moved. Erasing 1 to 3 of five elements invalidates those at 1 to 5 and keeps the
        // one at 0.
        if (first != last) {
            elements.erase(elements.begin() + first, elements.begin() + last);
            shared().anchors.invalidateFrom(first);
        }
    }

    // The cast holds because the constructor passes this Storage type to the base. The result is
    // not const even from a const list, since making an iterator changes the anchors.
    Storage& shared() const { return static_cast<Storage&>(*storage()); }
};

} // namespace ListQImplInternal

// Declared but not defined, so only the TRUE_TYPE specialization can be used as a base.
template <class T, class IsValue>
class ListQImplBase;

template <class T>
class ListQImplBase<T, TRUE_TYPE> : public ListQImplInternal::ListQImplForPrimitives<T> {};

template <class T>
class ListQImpl final : public ListQImplBase<T, TRUE_TYPE> {};

} // namespace TQV
