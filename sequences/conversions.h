#pragma once

// Sequence and iterator handles to and from the host.

#include "platform/tqv/sequence.h"
#include "runtime/element_conversions.h"
#include "values/conversions.h"

namespace umlmm::hb {

/// The class that a sequence of elements names for itself, or else the default. Raises if it is
/// null.
inline const char* sequenceResultClassName(const TQV::AnySequence& sequence,
                                           const char* defaultName) {
    return getCheckedSequenceIntf(sequence)->generic_getXobjName(true, true, defaultName);
}

/// Raises if the iterator is null, at the line of its kind.
template <class Handle>
TQV::Generic::IteratorIntf& checkedIterator(const Handle& iterator) {
    return iterator.checked(
        {"tqv/kernel/containers/iterator/Iterator", Handle::isImmutable ? 41 : 85});
}

// The untyped handles have no host name: their records are declared with the typed ones.

template <>
struct HostType<TQV::AnySequence> : DeclaredHandleType<TQV::AnySequence> {};

template <IsValueType T>
struct HostType<TQV::Sequence<T>> : DeclaredHandleType<TQV::Sequence<T>> {
    static constexpr HostName name{"umlmm.SequenceOf", T::name};
};

template <IsValueType T>
struct HostType<TQV::ImmutableSequence<T>> : DeclaredHandleType<TQV::ImmutableSequence<T>> {
    static constexpr HostName name{"umlmm.ImmutableSequenceOf", T::name};
};

template <IsElement T>
struct HostType<TQV::ImmutableSequence<T>> : DeclaredHandleType<TQV::ImmutableSequence<T>> {
    static_assert(T::isImmutable, "Queries take and answer sequences of read-only elements");
    static constexpr HostName name{"umlmm.ImmutableSequenceOfImmutable", nameOf(T::metaclass)};

    static ZAZValue toHost(const TQV::ImmutableSequence<T>& sequence, ZAZInterned /*type*/) {
        return resultToHost(sequence.intf(), sequence.deviant(), true,
                            internConstant(sequenceResultClassName(sequence, name)));
    }
};

template <class Handle>
struct IteratorHandleType {
    /// The handle shares the host object's iterator: moving the one moves the other.
    static Handle fromHost(ZAZValue value, ZAZInterned /*type*/) {
        return handleFromHost<Handle>(value, internConstant(HostType<TQV::Object>::name));
    }

    /// Only for a result, whose iterator nothing else holds.
    static ZAZValue toHost(Handle&& iterator, ZAZInterned type) {
        return resultToHost(&checkedIterator(iterator), iterator.deviant(), Handle::isImmutable,
                            type);
    }
};

template <>
struct HostType<TQV::AnyIterator> : IteratorHandleType<TQV::AnyIterator> {};

template <>
struct HostType<TQV::AnyMutableIterator> : IteratorHandleType<TQV::AnyMutableIterator> {};

template <IsValueType T>
struct HostType<TQV::Iterator<T>> {
    static constexpr HostName name{"umlmm.", T::name, "Iterator"};
};

template <IsValueType T>
struct HostType<TQV::ImmutableIterator<T>> {
    static constexpr HostName name{"umlmm.", T::name, "ImmutableIterator"};
};

} // namespace umlmm::hb
