#pragma once

#include "platform/tqv/sequence.h"

namespace TQV {

struct SequenceCreationOptions {
    enum Kind : std::uint32_t { STD_VECTOR, MULTI_INDEX };

    Deviant deviant;
    Kind kind;
    bool aIsUnique;
    /// Without counting, no handle ever deletes the container: that is left to the caller.
    bool refCounted;
};

/// A new, empty sequence of one of the twelve value types.
template <class T>
Sequence<T> SequenceCreator(const SequenceCreationOptions& options);

} // namespace TQV
