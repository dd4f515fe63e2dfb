#pragma once

// The host classes of sequences of elements, and of their iterators. They offer the methods of the
// value sequences. "Ref" classes hand out mutable views, "ImmutableRef" classes read-only ones.

#include "platform/host/infos.h"

namespace TQV::hb {

/// The description is a text that lasts.
struct IteratorClassNames {
    std::string_view shortName;
    const char* description;
    xobj::ZAZInterned hostClass;
    xobj::ZAZInterned elementClass;
};

struct SequenceClassNames : IteratorClassNames {
    xobj::ZAZInterned iteratorClass;
    /// The mutable host classes of the element's direct superclasses. A sequence that cannot be
    /// changed is also a sequence of each of these.
    std::span<const xobj::ZAZInterned> elementSuperclasses;
};

using ClassInfoPtr = std::unique_ptr<xobj::ZAZClassInfo>;

ClassInfoPtr createSequenceOfRefClassInfo(const SequenceClassNames& names);
ClassInfoPtr createSequenceOfImmutableRefClassInfo(const SequenceClassNames& names);
ClassInfoPtr createImmutableSequenceOfRefClassInfo(const SequenceClassNames& names);
ClassInfoPtr createImmutableSequenceOfImmutableRefClassInfo(const SequenceClassNames& names);

ClassInfoPtr createIteratorOfRefClassInfo(const IteratorClassNames& names);
ClassInfoPtr createIteratorOfImmutableRefClassInfo(const IteratorClassNames& names);
ClassInfoPtr createImmutableIteratorOfRefClassInfo(const IteratorClassNames& names);
ClassInfoPtr createImmutableIteratorOfImmutableRefClassInfo(const IteratorClassNames& names);

} // namespace TQV::hb
