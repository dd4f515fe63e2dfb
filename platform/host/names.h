#pragma once

// The host's own view of interned names: what each one stands for.

#include "platform/host/array.h"
#include "platform/host/interned.h"

#include <cstdint>

namespace xobj::internal {

class HostClass;

/// How values of a type travel in a ZAZValue.
enum class Encoding : std::uint8_t { Objects, Nothing, RawLogical, RawInt32, DataArray };

struct NameEntry {
    const std::string* text = nullptr;
    std::uint32_t number = 0; ///< Dense, for sets of names.
    Encoding encoding = Encoding::Objects;
    haClassID arrayClass = haClassID::Empty; ///< Of a data array.
    HostClass* hostClass = nullptr;          ///< Null until a class of this name is registered.
};

/// The name, if it was ever interned; else the empty name.
ZAZInterned findInterned(std::string_view text);

/// Forgets the addresses that makeInternedOnce has seen, before their library is unloaded.
void forgetConstantNames();

} // namespace xobj::internal
