/*
 * Implements a sequence over a Boost container with two indices on the same entries: index 0 keeps
 * the order of the sequence, index 1 keeps the values sorted. Positions and iterators belong to
 * index 0; searches go to index 1 and are projected back where a position is needed. Edits run
 * through insert and erase, apart from clear, replace and removeAll, which call the container
 * themselves. Each entry carries the anchor of the iterators that stand on it. The announced edits
 * hand out their iterator before the container changes, so a failure to make it leaves the
 * sequence as it was.
 */
#pragma once

#include "runtime/conversions.h"
#include "values/tracked_iterator.h"

#include <boost/multi_index/identity.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index/random_access_index.hpp>
#include <boost/multi_index_container.hpp>

namespace TQV {
namespace MultiIndexImplInternal {

/// A sequence that also keeps its values sorted, for searching and, if `unique`, to keep duplicates
/// out. An iterator follows its element through all other edits. Nothing counts references to it.
template <class T, bool unique, class KeyOf>
class MultiIndexImplForPrimitives : public TrackedSequence {
    using Ref = Generic::Ref;
    using IteratorIntf = Generic::IteratorIntf;
    using IteratorOwner = Generic::IteratorOwner;

    /// An element, and the iterators that stand on it: they follow it wherever the indices move it,
    /// and see a value that replaces it. The indices hold entries constant, and standing on one
    /// changes no value.
    struct Entry {
        explicit Entry(const T& value) : element(value) {} // NOLINT(modernize-pass-by-value)
        // Replacing an element assigns to its entry. The value alone is taken over: the anchor
        // stays, so iterators on the entry remain there and see the new value.
        Entry& operator=(const Entry& other) {
            element = other.element;
            return *this;
        }

        T element;
        mutable TrackedIterator::Anchor iterators;
    };
    struct KeyOfEntry {
        using result_type = typename KeyOf::result_type;
        // Passes on a reference if KeyOf gives one, so that a comparison in the sorted index
        // copies no value.
        decltype(auto) operator()(const Entry& entry) const { return KeyOf()(entry.element); }
    };

    using Sorted = std::conditional_t<unique, boost::multi_index::ordered_unique<KeyOfEntry>,
                                      boost::multi_index::ordered_non_unique<KeyOfEntry>>;
    using Container = boost::multi_index_container<
        Entry, boost::multi_index::indexed_by<boost::multi_index::random_access<>, Sorted>>;
    using Position = typename Container::const_iterator;

    /// Removing an entry makes its iterators invalid; nothing else does.
    struct Storage : TrackedIterator::Storage {
        /// An element's key is its address. That of the end, which no edit affects, is 0.
        TrackedIterator::Key keyAt(Position position) const {
            // Entries sit in nodes that stay put while the order around them changes, so an
            // address identifies an element for as long as it is in the container.
            return position == container.end() ? 0
                                               : reinterpret_cast<TrackedIterator::Key>(&*position);
        }
        TrackedIterator::Anchor& anchorAt(Position position) const {
            return position == container.end() ? end : position->iterators;
        }

        Container container;
        mutable TrackedIterator::Anchor end;
    };

    class Iterator final : public TrackedIterator {
    public:
        Iterator(const std::shared_ptr<TrackedIterator::Storage>& storage, Key key,
                 Position position)
            : TrackedIterator(storage, key, shared(*storage).anchorAt(position)),
              position_(position) {}

        Position position() const { return position_; }
        /// For one made before the position that it is to stand at.
        void standAt(Position position) noexcept {
            position_ = position;
            moveTo(shared().keyAt(position), shared().anchorAt(position));
        }

        Ref current(const Deviant&) const override {
            Generic::check::notAtEnd(key() == 0);
            return Generic::makeValueRef(position_->element);
        }
        void next(const Deviant&) override {
            Generic::check::notAtEnd(key() == 0);
            ++position_;
            moveTo(shared().keyAt(position_), shared().anchorAt(position_));
        }
        void previous(const Deviant&) override {
            // In an empty sequence the beginning is the end and both keys are 0, so stepping back
            // is refused there too.
            Generic::check::notAtBeginning(key() == shared().keyAt(shared().container.begin()));
            --position_;
            moveTo(shared().keyAt(position_), shared().anchorAt(position_));
        }
        IteratorOwner clone() const override {
            return std::make_unique<Iterator>(storage(), key(), position_);
        }

    private:
        // Static, because the constructor needs it for the base class, before there is a base to
        // ask for its storage.
        static const auto& shared(const TrackedIterator::Storage& storage) {
            return static_cast<const MultiIndexImplForPrimitives::Storage&>(storage);
        }
        const auto& shared() const { return shared(*storage()); }

        Position position_;
    };

public:
    MultiIndexImplForPrimitives() : TrackedSequence(std::make_shared<Storage>()) {}

    void incRef() const override {}
    void decRef() const override {}

    Ref generic_at(const Deviant&, int index) const override {
        Generic::check::index(index, size(), line(251));
        return Generic::makeValueRef(container()[index].element);
    }
    Ref generic_front(const Deviant&) const override {
        Generic::check::notEmpty(size(), line(261));
        return Generic::makeValueRef(container().front().element);
    }
    Ref generic_back(const Deviant&) const override {
        Generic::check::notEmpty(size(), line(270));
        return Generic::makeValueRef(container().back().element);
    }
    IteratorOwner generic_begin(const Deviant&) const override { return iteratorAt(begin()); }
    IteratorOwner generic_end(const Deviant&) const override { return iteratorAt(end()); }
    void generic_clear(const Deviant&) override { container().clear(); }
    int generic_size(const Deviant&) const override { return static_cast<int>(size()); }
    bool generic_empty(const Deviant&) const override { return container().empty(); }

    void generic_insert(const Deviant&, int index, Ref value) override {
        // The limit is one more than the size, since the end is a place to insert too: with 3
        // elements, 0 to 3 are accepted.
        Generic::check::index(index, size() + 1, line(314));
        insert(begin() + index, value);
    }
    IteratorOwner generic_insert(const Deviant&, const IteratorIntf* position, Ref value) override {
        return iteratorAt(insert(positionOf(position), value));
    }

    IteratorOwner generic_erase(const Deviant&, const IteratorIntf* position) override {
        const Position where = positionOf(position);
        Generic::check::notAtEnd(where == end());
        // The answer stands on the element after the removed one, or at the end.
        return iteratorAt(erase(where, where + 1));
    }
    IteratorOwner generic_erase(const Deviant&, const IteratorIntf* first,
                                const IteratorIntf* last) override {
        const Position from = positionOf(first);
        const Position to = positionOf(last);
        Generic::check::range(from <= to);
        return iteratorAt(erase(from, to));
    }

    // Making the iterator is what can fail, so these make it before they change anything.
    void generic_insertAnnounced(const Deviant&, const IteratorIntf* position, Ref value,
                                 Announce announce) override {
        const Position before = positionOf(position);
        // The iterator starts at the end, as the new element does not exist yet. If the insertion
        // throws, the end is where it stays.
        IteratorOwner made = iteratorAt(end());
        // Moving the owner away leaves the object in place, so this reference still reaches it
        // after announce.
        auto& answer = static_cast<Iterator&>(*made);
        announce(std::move(made)); // Whoever takes it keeps it beyond this call.
        answer.standAt(insert(before, value));
    }
    void generic_eraseAnnounced(const Deviant&, const IteratorIntf* position,
                                Announce announce) override {
        const Position where = positionOf(position);
        Generic::check::notAtEnd(where == end());
        // The next element survives the removal, so an iterator made on it beforehand is still
        // right afterwards.
        announce(iteratorAt(where + 1));
        erase(where, where + 1);
    }
    void generic_eraseAnnounced(const Deviant&, const IteratorIntf* first, const IteratorIntf* last,
                                Announce announce) override {
        const Position from = positionOf(first);
        const Position to = positionOf(last);
        Generic::check::range(from <= to);
        announce(iteratorAt(to));
        erase(from, to);
    }

    void generic_erase(const Deviant&, int index) override {
        Generic::check::index(index, size(), line(351));
        erase(begin() + index, begin() + index + 1);
    }
    void generic_pop_back(const Deviant&) override {
        Generic::check::notEmpty(size(), line(362));
        erase(end() - 1, end());
    }
    void generic_pop_front(const Deviant&) override {
        Generic::check::notEmpty(size(), line(371));
        erase(begin(), begin() + 1);
    }

    void generic_push_back(const Deviant&, Ref value) override { insert(end(), value); }
    void generic_push_front(const Deviant&, Ref value) override { insert(begin(), value); }
    void generic_replace(const Deviant&, int index, Ref value) override {
        Generic::check::index(index, size(), line(412));
        // In a unique sequence the container refuses a value that another element holds: in 5, 7
        // replacing index 1 by 5 changes nothing, and no error is raised.
        container().replace(begin() + index, Entry(Generic::unbox<T>(value)));
    }

    bool generic_contains(const Deviant&, Ref value) const override {
        return sorted().find(Generic::unbox<T>(value)) != sorted().end();
    }
    const char* generic_getXobjName(bool immutable, bool, const char*) const override {
        static constexpr umlmm::hb::HostName readOnly{"umlmm.ImmutableSequenceOf", T::name};
        static constexpr umlmm::hb::HostName changeable{"umlmm.SequenceOf", T::name};
        return immutable ? readOnly : changeable;
    }
    int generic_removeAll(const Deviant&, Ref value) override {
        const auto [first, last] = sorted().equal_range(Generic::unbox<T>(value));
        const std::size_t before = size();
        // Erasing through the sorted index takes the elements out of the sequence as well. With 1,
        // 2, 1 in a sequence that allows duplicates, removing 1 takes the size from 3 to 1 and
        // answers 2.
        sorted().erase(first, last);
        return static_cast<int>(before - size());
    }

private:
    // The number is a fixed part of the location that a failed check is given; it does not refer
    // to a line of this header.
    static constexpr Location line(int number) {
        return {"tqv/kernel/containers/sequence/multi_index/MultiIndexImplForPrimitives", number};
    }

    // A const sequence still gives a changeable container, since the storage lies behind a
    // pointer. Constness is kept by the public methods, not here.
    Container& container() const { return shared().container; }
    auto& sorted() const { return container().template get<1>(); }
    std::size_t size() const { return container().size(); }
    Position begin() const { return container().begin(); }
    Position end() const { return container().end(); }

    Position positionOf(const IteratorIntf* iterator) const {
        // The cast relies on getting an iterator over this storage, since iteratorAt and clone
        // make those as Iterator.
        return static_cast<const Iterator&>(TrackedIterator::of(*storage(), iterator)).position();
    }

    /// One instance for every operation that answers an iterator.
    [[gnu::noinline]] IteratorOwner iteratorAt(Position position) const {
        return std::make_unique<Iterator>(storage(), shared().keyAt(position), position);
    }

    /// The position of the new element, or of the equal one that kept it out. An entry is made only
    /// to be kept, so a refusal copies no value. One instance for every way of inserting.
    [[gnu::noinline]] Position insert(Position before, const Ref& value) {
        const T& element = Generic::unbox<T>(value);
        if constexpr (unique) {
            // Looked up first, as emplace would build the entry, and with it a copy of the value,
            // before it found the equal one.
            if (const auto equal = sorted().find(element); equal != sorted().end()) {
                return container().template project<0>(equal);
            }
        }
        // Either no equal element is present or duplicates are allowed, so the flag that emplace
        // returns beside the position can be ignored.
        return container().emplace(before, element).first;
    }

    /// One instance for every way of removing, which the container's own would repeat in each.
    [[gnu::noinline]] Position erase(Position first, Position last) {
        return container().erase(first, last);
    }

    Storage& shared() const { return static_cast<Storage&>(*storage()); }
};

} // namespace MultiIndexImplInternal

// The primary template stays undefined, so an IsValue other than TRUE_TYPE gives no usable class.
template <class T, bool unique, class KeyOf, class IsValue>
class MultiIndexImplBase;

template <class T, bool unique, class KeyOf>
class MultiIndexImplBase<T, unique, KeyOf, TRUE_TYPE>
    : public MultiIndexImplInternal::MultiIndexImplForPrimitives<T, unique, KeyOf> {};

// By default the element is its own key, so T must have an order; two values count as equal when
// neither is less than the other.
template <class T, bool unique, class KeyOf = boost::multi_index::identity<T>>
class MultiIndexImpl final : public MultiIndexImplBase<T, unique, KeyOf, TRUE_TYPE> {};

} // namespace TQV
