/*
 * Performs the host's sequence and iterator operations on untyped handles: it checks the handle,
 * passes its deviant to the container's generic interface, and boxes or unboxes elements on the
 * way. The edits that answer an iterator take a longer path, through insertAnswering and
 * eraseAnswering, which give the container a callback to announce the iterator to and return the
 * finished host value. Nothing is kept here between calls; the state is in the containers and
 * iterators that the handles refer to.
 */
#pragma once

// The bodies of the sequence and iterator methods. Only those that handle an element, or answer an
// iterator, depend on its type T. `Position` is AnyIterator or AnyMutableIterator. The host counts
// from 1, containers from 0.

#include "sequences/conversions.h"
#include "values/sequence_creator.h"

namespace TQV::hb {

// Raises for a null sequence, so the functions below can use the reference without a check of
// their own.
inline Generic::SequenceIntf& intfOf(const AnySequence& self) {
    return *getCheckedSequenceIntf(self);
}

// Reading

inline bool sequenceIsEmpty(const AnySequence& self) {
    return intfOf(self).generic_empty(self.deviant());
}

inline int sequenceSize(const AnySequence& self) {
    return intfOf(self).generic_size(self.deviant());
}

template <class T>
T sequenceFront(const AnySequence& self) {
    return Generic::unbox<T>(intfOf(self).generic_front(self.deviant()));
}

template <class T>
T sequenceBack(const AnySequence& self) {
    return Generic::unbox<T>(intfOf(self).generic_back(self.deviant()));
}

template <class T>
T sequenceElementAt(const AnySequence& self, int index) {
    // The index is shifted before the container sees it: the host's 3 asks for the container's
    // element 2.
    return Generic::unbox<T>(intfOf(self).generic_at(self.deviant(), Generic::zeroBased(index)));
}

template <class Position>
Position sequenceBegin(const AnySequence& self) {
    // Pairs the container's iterator with the sequence's own deviant, which iteratorNext and
    // iteratorItem later pass back. The caller must name Position, since no argument gives it.
    return {intfOf(self).generic_begin(self.deviant()), self.deviant()};
}

template <class Position>
Position sequenceEnd(const AnySequence& self) {
    return {intfOf(self).generic_end(self.deviant()), self.deviant()};
}

// Adding

template <class T>
void sequencePushBack(const AnySequence& self, const T& value) {
    intfOf(self).generic_push_back(self.deviant(), Generic::makeValueRef(value));
}

template <class T>
void sequencePushFront(const AnySequence& self, const T& value) {
    intfOf(self).generic_push_front(self.deviant(), Generic::makeValueRef(value));
}

template <class T>
void sequenceInsert(const AnySequence& self, int index, const T& value) {
    intfOf(self).generic_insert(self.deviant(), Generic::zeroBased(index),
                                Generic::makeValueRef(value));
}

// The edits that answer an iterator make its host object, of the `Declared` type, before they
// change anything; so nothing can fail once the change is made.

xobj::ZAZValue insertAnswering(const AnySequence& self, const AnyMutableIterator& position,
                               const Generic::Ref& value, xobj::ZAZInterned type);
xobj::ZAZValue eraseAnswering(const AnySequence& self, const AnyMutableIterator& position,
                              xobj::ZAZInterned type);
xobj::ZAZValue eraseAnswering(const AnySequence& self, const AnyMutableIterator& first,
                              const AnyMutableIterator& last, xobj::ZAZInterned type);

// Declared only chooses the host type of the answer. It cannot be deduced from the untyped
// position, so the caller names it.
template <class Declared, class T>
umlmm::hb::Announced sequenceInsertAtIterator(const AnySequence& self,
                                              const AnyMutableIterator& position, const T& value) {
    return {insertAnswering(self, position, Generic::makeValueRef(value),
                            umlmm::hb::AnnouncedAs<Declared>::type())};
}

template <class T>
void sequenceReplace(const AnySequence& self, int index, const T& value) {
    intfOf(self).generic_replace(self.deviant(), Generic::zeroBased(index),
                                 Generic::makeValueRef(value));
}

// Removing

inline void sequenceClear(const AnySequence& self) {
    intfOf(self).generic_clear(self.deviant());
}

inline void sequencePopBack(const AnySequence& self) {
    intfOf(self).generic_pop_back(self.deviant());
}

inline void sequencePopFront(const AnySequence& self) {
    intfOf(self).generic_pop_front(self.deviant());
}

inline void sequenceErase(const AnySequence& self, int index) {
    intfOf(self).generic_erase(self.deviant(), Generic::zeroBased(index));
}

template <class Declared>
umlmm::hb::Announced sequenceEraseIterator(const AnySequence& self,
                                           const AnyMutableIterator& position) {
    return {eraseAnswering(self, position, umlmm::hb::AnnouncedAs<Declared>::type())};
}

template <class Declared>
umlmm::hb::Announced sequenceEraseRange(const AnySequence& self, const AnyMutableIterator& first,
                                        const AnyMutableIterator& last) {
    return {eraseAnswering(self, first, last, umlmm::hb::AnnouncedAs<Declared>::type())};
}

template <class T>
int sequenceRemoveAll(const AnySequence& self, const T& value) {
    return intfOf(self).generic_removeAll(self.deviant(), Generic::makeValueRef(value));
}

// Creating

/// The model gives only its deviant, so it may be null.
template <class T, bool unique>
Sequence<T> makeWithModel(const ImmutableModel& model) {
    // unique goes straight into aIsUnique; the two instances of this function differ in that one
    // option.
    return SequenceCreator<T>({.deviant = model.deviant(),
                               .kind = SequenceCreationOptions::MULTI_INDEX,
                               .aIsUnique = unique,
                               .refCounted = true});
}

// Iterators

template <class Position>
Position iteratorClone(const Position& self) {
    return self; // Copying a handle clones its iterator.
}

template <class Position>
bool iteratorEq(const Position& self, const Position& other) {
    // Compares the iterators alone; the deviants of the two handles play no part.
    return umlmm::hb::checkedIterator(self).equal(other.intf());
}

// Defined through iteratorEq, so the two cannot disagree, and a null self raises here as well.
template <class Position>
bool iteratorNe(const Position& self, const Position& other) {
    return !iteratorEq(self, other);
}

// Moves the iterator in place although the handle is const. The host object shares that iterator,
// so the host sees the move without an answer being sent back.
template <class Position>
void iteratorNext(const Position& self) {
    umlmm::hb::checkedIterator(self).next(self.deviant());
}

template <class Position>
void iteratorPrevious(const Position& self) {
    umlmm::hb::checkedIterator(self).previous(self.deviant());
}

// T comes first because an untyped Position says nothing of the element type, and unbox needs it.
template <class T, class Position>
T iteratorItem(const Position& self) {
    return Generic::unbox<T>(umlmm::hb::checkedIterator(self).current(self.deviant()));
}

} // namespace TQV::hb
