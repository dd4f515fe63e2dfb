#pragma once

// The host classes of sequences of elements, and of their iterators. They offer the methods of the
// value sequences. "Ref" classes hand out mutable views, "ImmutableRef" classes read-only ones.

#include "platform/host/infos.h"

namespace TQV::hb {

struct IteratorClassNames {
    std::string shortName;
    const char* description;
    std::string hostClass;
    std::string elementClass;
};

struct SequenceClassNames {
    std::string shortName;
    const char* description;
    std::string hostClass;
    std::string elementClass;
    std::string iteratorClass;
    /// The mutable host classes of the element's direct superclasses. A sequence that cannot be
    /// changed is also a sequence of each of these.
    std::vector<std::string> elementSuperclasses;
};

using ClassInfoPtr = std::unique_ptr<xobj::ZAZClassInfo>;

ClassInfoPtr createSequenceOfRefClassInfo(SequenceClassNames names);
ClassInfoPtr createSequenceOfImmutableRefClassInfo(SequenceClassNames names);
ClassInfoPtr createImmutableSequenceOfRefClassInfo(SequenceClassNames names);
ClassInfoPtr createImmutableSequenceOfImmutableRefClassInfo(SequenceClassNames names);

ClassInfoPtr createIteratorOfRefClassInfo(IteratorClassNames names);
ClassInfoPtr createIteratorOfImmutableRefClassInfo(IteratorClassNames names);
ClassInfoPtr createImmutableIteratorOfRefClassInfo(IteratorClassNames names);
ClassInfoPtr createImmutableIteratorOfImmutableRefClassInfo(IteratorClassNames names);

} // namespace TQV::hb
