/*
 * Defines how a boxed element is counted, compared and created, and a macro that instantiates the
 * three functions for one type.
 */
#pragma once

// For the one source file that makes a type fit to be boxed.

#include "platform/tqv/ref.h"

namespace TQV::Generic {

template <class T>
void manageBoxedValue(void* box, bool addRef) {
    auto* typed = static_cast<Box<T>*>(box);
    // Copying a Ref that was moved from passes null.
    if (!typed) {
        return;
    }
    if (addRef) {
        ++typed->count;
    } else if (--typed->count == 0) {
        delete typed;
    }
}

template <class T>
bool equalBoxedValues(const void* first, const void* second) {
    return static_cast<const Box<T>*>(first)->value == static_cast<const Box<T>*>(second)->value;
}

template <class T>
Ref makeValueRef(const T& value) {
    // A new box already counts 1, which is the reference that this Ref takes over.
    return {new Box<T>(value), &manageBoxedValue<T>, &equalBoxedValues<T>};
}

} // namespace TQV::Generic

// For use at global scope. A type with a comma in it needs an alias first.
#define TQV_INSTANTIATE_BOX(T)                                          \
    template void TQV::Generic::manageBoxedValue<T>(void*, bool);       \
    template TQV::Generic::Ref TQV::Generic::makeValueRef<T>(const T&); \
    template bool TQV::Generic::equalBoxedValues<T>(const void*, const void*);
