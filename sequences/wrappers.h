/*
 * Registers the host's four classes for a value type T: the immutable and mutable sequences and
 * their iterators. The bodies work mostly on untyped handles, while callableAs states the typed
 * result and arguments that the host sees, the result first. SequenceReaders adds the methods that
 * both sequence classes share, each time with the handles of the class that asks, and
 * SequenceWrapper adds the edits and factories around them. initializeClass only registers; the
 * bodies run when the host calls them.
 */
#pragma once

// The two sequence classes and the two iterator classes of a value type T.

#include "runtime/class_info.h"
#include "runtime/invoker.h"
#include "sequences/operations.h"

namespace TQV::hb {

using umlmm::hb::callableAs;
using umlmm::hb::ClassDefinition;
using umlmm::hb::HostType;

inline constexpr std::uint32_t firstArgument = xobj::factory::MethodAttributes::firstArgument;

/// The methods that both sequence classes have, each for its own handles.
template <class T, class Self, class Position>
struct SequenceReaders {
    static void addBounds(const ClassDefinition& add) {
        // The body answers an untyped Position, and TypedIterator gives the typed handle that is
        // declared for it. AnyIterator leads to read-only iterators, AnyMutableIterator to mutable
        // ones.
        add.method("begin", callableAs<TypedIterator<T, Position>, Self>(sequenceBegin<Position>));
        add.method("end", callableAs<TypedIterator<T, Position>, Self>(sequenceEnd<Position>));
    }

    static void addAccess(const ClassDefinition& add) {
        add.method("back", callableAs<T, Self>(sequenceBack<T>));
        add.method("isEmpty", callableAs<bool, Self>(sequenceIsEmpty));
        add.method("front", callableAs<T, Self>(sequenceFront<T>));
        add.method("size", callableAs<int, Self>(sequenceSize));
        // The host's index goes to the body as it is; sequenceElementAt does the shift to 0.
        add.function("at", callableAs<T, Self, int>(sequenceElementAt<T>), firstArgument);
    }
};

template <class T>
class ImmutableSequenceWrapper final : public ClassMetaData {
public:
    using ClassMetaData::ClassMetaData;

    // Marked cold so that the compiler favours size over speed here and keeps the code away from
    // hot paths.
    [[gnu::cold]] void initializeClass(xobj::ZAZClass* hostClass,
                                       const xobj::ZAZClient* /*client*/) override {
        using Readers = SequenceReaders<T, ImmutableSequence<T>, AnyIterator>;
        const ClassDefinition add(hostClass);
        xobj::factory::detail::initStringDataTypes();
        Readers::addBounds(add);
        Readers::addAccess(add);
    }
};

template <class T>
class SequenceWrapper final : public ClassMetaData {
public:
    using ClassMetaData::ClassMetaData;

    [[gnu::cold]] void initializeClass(xobj::ZAZClass* hostClass,
                                       const xobj::ZAZClient* /*client*/) override {
        using Self = Sequence<T>;
        using It = Iterator<T>;
        using Answer = umlmm::hb::AnnouncedAs<It>;
        using Readers = SequenceReaders<T, Self, AnyMutableIterator>;
        const ClassDefinition add(hostClass);
        xobj::factory::detail::initStringDataTypes();
        // The superclass's methods are declared for the immutable handles, so addBounds and
        // addAccess below register them again for Self, with mutable iterators from begin and end.
        add.superclass(HostType<ImmutableSequence<T>>::name);
        add.method("append", callableAs<void, Self, T>(sequencePushBack<T>));
        add.method("clear", callableAs<void, Self>(sequenceClear));
        add.method("pop_back", callableAs<void, Self>(sequencePopBack));
        add.method("pop_front", callableAs<void, Self>(sequencePopFront));
        add.method("push_back", callableAs<void, Self, T>(sequencePushBack<T>));
        add.method("push_front", callableAs<void, Self, T>(sequencePushFront<T>));
        add.method("removeAll", callableAs<int, Self, T>(sequenceRemoveAll<T>));
        Readers::addBounds(add);
        // Answer, not It, is the declared result: the body returns an Announced, whose host object
        // was made before the edit, so there is no iterator handle left to convert.
        add.method("erase", callableAs<Answer, Self, It>(sequenceEraseIterator<It>));
        add.method("erase", callableAs<Answer, Self, It, It>(sequenceEraseRange<It>));
        add.function("erase", callableAs<void, Self, int>(sequenceErase), firstArgument);
        add.method("insert", callableAs<Answer, Self, It, T>(sequenceInsertAtIterator<It, T>));
        add.function("insert", callableAs<void, Self, int, T>(sequenceInsert<T>), firstArgument);
        add.function("replace", callableAs<void, Self, int, T>(sequenceReplace<T>), firstArgument);
        Readers::addAccess(add);
        add.function("make", callableAs<Self, ImmutableModel>(makeWithModel<T, false>));
        // The entry for Model uses the same instance of makeWithModel as the one for
        // ImmutableModel and differs only in the declared argument.
        add.function("make", callableAs<Self, Model>(makeWithModel<T, false>));
        add.function("makeUnique", callableAs<Self, ImmutableModel>(makeWithModel<T, true>));
        add.function("makeUnique", callableAs<Self, Model>(makeWithModel<T, true>));
    }
};

/// Both iterator classes declare all six methods, each for its own handle.
template <class T, class Position>
class BasicIteratorWrapper final : public ClassMetaData {
public:
    using ClassMetaData::ClassMetaData;

    [[gnu::cold]] void initializeClass(xobj::ZAZClass* hostClass,
                                       const xobj::ZAZClient* /*client*/) override {
        using Self = TypedIterator<T, Position>;
        const ClassDefinition add(hostClass);
        // Keeps the immutable class from naming itself as its own superclass.
        if constexpr (!Self::isImmutable) {
            add.superclass(HostType<ImmutableIterator<T>>::name);
        }
        xobj::factory::detail::initStringDataTypes();
        add.function("clone", callableAs<Self, Self>(iteratorClone<Position>), firstArgument);
        add.method("eq", callableAs<bool, Self, Self>(iteratorEq<Position>));
        add.method("ne", callableAs<bool, Self, Self>(iteratorNe<Position>));
        add.function("getNext", callableAs<void, Self>(iteratorNext<Position>), firstArgument);
        add.function("getPrev", callableAs<void, Self>(iteratorPrevious<Position>), firstArgument);
        // T is named for the body too, because AnyIterator and AnyMutableIterator do not carry it
        // and unboxing needs it.
        add.method("item", callableAs<T, Self>(iteratorItem<T, Position>));
    }
};

// Position picks the untyped handle that the bodies use; the host sees the typed one that
// TypedIterator gives for it.
template <class T>
using IteratorWrapper = BasicIteratorWrapper<T, AnyMutableIterator>;

template <class T>
using ImmutableIteratorWrapper = BasicIteratorWrapper<T, AnyIterator>;

} // namespace TQV::hb
