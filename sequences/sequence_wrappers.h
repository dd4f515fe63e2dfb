/*
 * Registers the host's immutable and mutable sequence classes of a value type and supplies their
 * static bodies on typed handles. SequenceReader holds the bodies that only read, with two
 * protected functions that register them; ImmutableSequenceWrapper registers nothing else, while
 * SequenceWrapper adds the edits and the factories. Except in the factories, a call reaches the
 * container through the checked reference from of and passes the handle's deviant along. Elements
 * are boxed on the way in and unboxed on the way out.
 */
#pragma once

// The two sequence classes of a value type. The host counts from 1, the containers from 0.

#include "runtime/class_info.h"
#include "runtime/invoker.h"
#include "sequences/conversions.h"
#include "values/sequence_creator.h"

namespace TQV::hb {

/// The bodies that both classes have. `Self` and `Position` are their sequence and iterator
/// handles.
template <class T, class Self, class Position>
class SequenceReader : public ClassMetaData {
public:
    using ClassMetaData::ClassMetaData;

protected:
    // Raises if the sequence is null, before a body touches the container.
    static Generic::SequenceIntf& of(const Self& self) { return *getCheckedSequenceIntf(self); }

    // The bodies named here are private to this class, so the derived classes cannot register them
    // directly and call this and addReaders instead.
    static void addIterators(const umlmm::hb::ClassDefinition& add) {
        add.method("begin", umlmm::hb::callable(sequenceBegin));
        add.method("end", umlmm::hb::callable(sequenceEnd));
    }

    static void addReaders(const umlmm::hb::ClassDefinition& add) {
        using namespace umlmm::hb;
        add.method("back", callable(sequenceBack));
        add.method("isEmpty", callable(sequenceIsEmpty));
        add.method("front", callable(sequenceFront));
        add.method("size", callable(sequenceSize));
        add.function("at", callable(at), MethodAttributes::firstArgument);
    }

private:
    static Position sequenceBegin(const Self& self) {
        // The iterator handle takes over the sequence's deviant, so later calls through it run
        // under the same one.
        return {of(self).generic_begin(self.deviant()), self.deviant()};
    }
    static Position sequenceEnd(const Self& self) {
        return {of(self).generic_end(self.deviant()), self.deviant()};
    }
    static T sequenceBack(const Self& self) {
        return Generic::unbox<T>(of(self).generic_back(self.deviant()));
    }
    static bool sequenceIsEmpty(const Self& self) { return of(self).generic_empty(self.deviant()); }
    static T sequenceFront(const Self& self) {
        return Generic::unbox<T>(of(self).generic_front(self.deviant()));
    }
    static int sequenceSize(const Self& self) { return of(self).generic_size(self.deviant()); }
    static T at(const Self& self, int index) {
        // A host index of 1 becomes 0 here, the container's first element.
        return Generic::unbox<T>(of(self).generic_at(self.deviant(), Generic::zeroBased(index)));
    }
};

template <class T>
class ImmutableSequenceWrapper final
    : public SequenceReader<T, ImmutableSequence<T>, ImmutableIterator<T>> {
public:
    using ImmutableSequenceWrapper::SequenceReader::SequenceReader;

    void initializeClass(xobj::ZAZClass* hostClass, const xobj::ZAZClient* /*client*/) override {
        const umlmm::hb::ClassDefinition add(hostClass);
        xobj::factory::detail::initStringDataTypes();
        // The base class depends on T, so its members are found only through this-> or a qualified
        // name.
        this->addIterators(add);
        this->addReaders(add);
    }
};

template <class T>
class SequenceWrapper final : public SequenceReader<T, Sequence<T>, Iterator<T>> {
    using Self = Sequence<T>;
    using Position = Iterator<T>;
    using Reader = SequenceReader<T, Self, Position>;
    using Reader::of;

public:
    using Reader::Reader;

    void initializeClass(xobj::ZAZClass* hostClass, const xobj::ZAZClient* /*client*/) override {
        using namespace umlmm::hb;
        const ClassDefinition add(hostClass);
        xobj::factory::detail::initStringDataTypes();
        // Although this class extends the immutable one, it registers the reading methods again
        // below: its own take a Sequence<T>, and its begin and end answer an Iterator<T>, not an
        // ImmutableIterator<T>.
        add.superclass(HostType<ImmutableSequence<T>>::name);
        // append and push_back share one body, so a change to it changes both host methods.
        add.method("append", callable(sequencePushBack));
        add.method("clear", callable(sequenceClear));
        add.method("pop_back", callable(sequencePopBack));
        add.method("pop_front", callable(sequencePopFront));
        add.method("push_back", callable(sequencePushBack));
        add.method("push_front", callable(sequencePushFront));
        add.method("removeAll", callable(sequenceRemoveAll));
        Reader::addIterators(add);
        // The three erase entries differ in their arguments: one iterator, two iterators, or an
        // index. The iterator forms answer a position, the index form nothing.
        add.method("erase", callable(sequenceEraseIterator));
        add.method("erase", callable(sequenceEraseRange));
        add.function("erase", callable(erase), MethodAttributes::firstArgument);
        add.method("insert", callable(sequenceInsertAtIterator));
        add.function("insert", callable(insert), MethodAttributes::firstArgument);
        add.function("replace", callable(replace), MethodAttributes::firstArgument);
        Reader::addReaders(add);
        // Each entry needs one concrete function, so each model handle type gets its own instance
        // of make under the same host name.
        add.function("make", callable(make<ImmutableModel, false>));
        add.function("make", callable(make<Model, false>));
        add.function("makeUnique", callable(make<ImmutableModel, true>));
        add.function("makeUnique", callable(make<Model, true>));
    }

private:
    // The container interface takes elements of different types as a Ref, so every edit here that
    // brings a T passes it through this function.
    static Generic::Ref box(const T& value) { return Generic::makeValueRef(value); }

    static void sequenceClear(const Self& self) { of(self).generic_clear(self.deviant()); }
    static void sequencePopBack(const Self& self) { of(self).generic_pop_back(self.deviant()); }
    static void sequencePopFront(const Self& self) { of(self).generic_pop_front(self.deviant()); }
    static void sequencePushBack(const Self& self, const T& value) {
        of(self).generic_push_back(self.deviant(), box(value));
    }
    static void sequencePushFront(const Self& self, const T& value) {
        of(self).generic_push_front(self.deviant(), box(value));
    }
    static int sequenceRemoveAll(const Self& self, const T& value) {
        return of(self).generic_removeAll(self.deviant(), box(value));
    }
    static Position sequenceEraseIterator(const Self& self, const Position& position) {
        // The container answers a bare iterator, and the deviant of the sequence completes the
        // handle.
        return {of(self).generic_erase(self.deviant(), position.intf()), self.deviant()};
    }
    static Position sequenceEraseRange(const Self& self, const Position& first,
                                       const Position& last) {
        return {of(self).generic_erase(self.deviant(), first.intf(), last.intf()), self.deviant()};
    }
    static Position sequenceInsertAtIterator(const Self& self, const Position& position,
                                             const T& value) {
        return {of(self).generic_insert(self.deviant(), position.intf(), box(value)),
                self.deviant()};
    }
    static void erase(const Self& self, int index) {
        of(self).generic_erase(self.deviant(), Generic::zeroBased(index));
    }
    static void insert(const Self& self, int index, const T& value) {
        of(self).generic_insert(self.deviant(), Generic::zeroBased(index), box(value));
    }
    static void replace(const Self& self, int index, const T& value) {
        // Host index 4 replaces the container's element 3; erase and insert shift their index the
        // same way.
        of(self).generic_replace(self.deviant(), Generic::zeroBased(index), box(value));
    }

    /// The model gives only its deviant, so it may be null.
    template <class ModelHandle, bool unique>
    static Self make(const ModelHandle& model) {
        // unique is fixed at compile time: make passes false and makeUnique true, with the other
        // options the same.
        return SequenceCreator<T>({.deviant = model.deviant(),
                                   .kind = SequenceCreationOptions::MULTI_INDEX,
                                   .aIsUnique = unique,
                                   .refCounted = true});
    }
};

} // namespace TQV::hb
