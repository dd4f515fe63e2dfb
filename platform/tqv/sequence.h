#pragma once

// The untyped interfaces of sequences and iterators, and their handles.

#include "platform/tqv/function_ref.h"
#include "platform/tqv/handle.h"
#include "platform/tqv/ref.h"

#include <memory>

namespace TQV {
namespace Generic {

class IteratorIntf;

/// A new iterator that nobody counts yet.
using IteratorOwner = std::unique_ptr<IteratorIntf>;

/// An iterator keeps the storage of its sequence alive. It raises rather than step or read beyond
/// an end, and on any use once its element has been removed.
class IteratorIntf : public Castable<IteratorIntf, ReferenceCountingIntf> {
public:
    void* cast(const CastKey& key) override;

    virtual Ref current(const Deviant& deviant) const = 0;
    virtual void next(const Deviant& deviant) = 0;
    virtual void previous(const Deviant& deviant) = 0;
    virtual IteratorOwner clone() const = 0;
    /// False for null, and for an iterator of another sequence.
    virtual bool equal(const IteratorIntf* other) const = 0;
};

/// Indices start at 0. A refused operation changes nothing; a unique sequence ignores a duplicate.
class SequenceIntf : public Castable<SequenceIntf, ReferenceCountingIntf> {
public:
    void* cast(const CastKey& key) override;

    virtual Ref generic_at(const Deviant& deviant, int index) const = 0;
    virtual Ref generic_front(const Deviant& deviant) const = 0;
    virtual Ref generic_back(const Deviant& deviant) const = 0;
    virtual IteratorOwner generic_begin(const Deviant& deviant) const = 0;
    virtual IteratorOwner generic_end(const Deviant& deviant) const = 0;
    virtual void generic_clear(const Deviant& deviant) = 0;
    virtual int generic_size(const Deviant& deviant) const = 0;
    virtual bool generic_empty(const Deviant& deviant) const { return generic_size(deviant) == 0; }
    virtual void generic_insert(const Deviant& deviant, int index, Ref value) = 0;
    /// Answers the position of the new element, or of the equal one that kept it out.
    virtual IteratorOwner generic_insert(const Deviant& deviant, const IteratorIntf* position,
                                         Ref value) = 0;
    /// Both answer the position after what was removed.
    virtual IteratorOwner generic_erase(const Deviant& deviant, const IteratorIntf* position) = 0;
    virtual IteratorOwner generic_erase(const Deviant& deviant, const IteratorIntf* first,
                                        const IteratorIntf* last) = 0;

    virtual void generic_erase(const Deviant& deviant, int index) = 0;
    virtual void generic_pop_back(const Deviant& deviant) = 0;
    virtual void generic_pop_front(const Deviant& deviant) = 0;
    virtual void generic_push_back(const Deviant& deviant, Ref value) = 0;
    virtual void generic_push_front(const Deviant& deviant, Ref value) = 0;
    virtual void generic_replace(const Deviant& deviant, int index, Ref value) = 0;
    virtual bool generic_contains(const Deviant& deviant, Ref value) const = 0;
    /// The sequence's own host class, a text that lasts, or else `defaultName`.
    virtual const char* generic_getXobjName(bool immutable, bool immutableElements,
                                            const char* defaultName) const = 0;
    /// Answers how many were removed.
    virtual int generic_removeAll(const Deviant& deviant, Ref value) = 0;

    /// Takes the iterator that an edit answers.
    using Announce = FunctionRef<void(IteratorOwner iterator)>;

    // The three edits that answer an iterator, which give it to `announce` before they change
    // anything: so what the caller makes of it cannot fail once the change is made. If the change
    // is then refused, the caller undoes what it made. These defaults give the iterator after the
    // change.
    virtual void generic_insertAnnounced(const Deviant& deviant, const IteratorIntf* position,
                                         Ref value, Announce announce);
    virtual void generic_eraseAnnounced(const Deviant& deviant, const IteratorIntf* position,
                                        Announce announce);
    virtual void generic_eraseAnnounced(const Deviant& deviant, const IteratorIntf* first,
                                        const IteratorIntf* last, Announce announce);
};

/// The refusals that every kind of sequence shares.
namespace check {

/// The sign is tested first, at `where`; the bound is tested on the line after it.
inline void index(int index, std::size_t limit, Location where = Location::here()) {
    require(index >= 0, "sequence index must be positive", where);
    require(static_cast<std::size_t>(index) < limit, "sequence index out of bounds",
            {where.file, where.line + 1});
}

inline void notEmpty(std::size_t size, Location where = Location::here()) {
    require(size != 0, "sequence is empty", where);
}

void ownIterator(bool isOwn);
void notStale(bool isStale);
void notAtEnd(bool isAtEnd);
void notAtBeginning(bool isAtBeginning);
void range(bool isInOrder);

} // namespace check

/// From the host's index, which starts at 1. Whatever is not positive comes out negative.
inline int zeroBased(int hostIndex) {
    return hostIndex > 0 ? hostIndex - 1 : -1;
}

} // namespace Generic

/// The counting of iterators.
class IteratorProxy : public Generic::IteratorIntf {
public:
    void incRef() const final;
    void decRef() const final;
    int numRef() const final { return count_; }

private:
    mutable int count_ = 0;
};

using AnySequence = ImmutableHandle<Generic::SequenceIntf>;

/// Raises for a null sequence.
inline Generic::SequenceIntf* getCheckedSequenceIntf(const AnySequence& sequence) {
    require(static_cast<bool>(sequence),
            "Cannot access NULL sequence. Use MakeSequence to create sequences.See "
            "testSequenceCreation in tqv/kernel/unittest/sequence_tests.",
            {"tqv/kernel/containers/sequence/SequenceRef", 108});
    return sequence.intf();
}

/// T is a value type, or the handle of a metaclass, whose elements are boxed as TQV::Object.
template <class T>
class ImmutableSequence : public AnySequence {
public:
    using AnySequence::AnySequence;
};

template <class T>
using Sequence = Mutable<ImmutableSequence<T>>;

/// A handle on an iterator. A copy is an iterator of its own, at the same position.
class AnyIterator : public ImmutableHandle<Generic::IteratorIntf> {
public:
    using ImmutableHandle::ImmutableHandle;
    AnyIterator(Generic::IteratorOwner made, Deviant deviant)
        : ImmutableHandle(made.release(), deviant) {}
    AnyIterator(const AnyIterator& other) : AnyIterator(other.cloneIterator(), other.deviant()) {}
    AnyIterator(AnyIterator&&) noexcept = default;
    AnyIterator& operator=(const AnyIterator& other) { return *this = AnyIterator(other); }
    AnyIterator& operator=(AnyIterator&&) noexcept = default;
    ~AnyIterator() = default;

private:
    Generic::IteratorOwner cloneIterator() const { return intf() ? intf()->clone() : nullptr; }
};

using AnyMutableIterator = Mutable<AnyIterator>;

template <class T, class Untyped>
class TypedIterator : public Untyped {
public:
    using Untyped::Untyped;
};

template <class T>
using ImmutableIterator = TypedIterator<T, AnyIterator>;

template <class T>
using Iterator = TypedIterator<T, AnyMutableIterator>;

} // namespace TQV
