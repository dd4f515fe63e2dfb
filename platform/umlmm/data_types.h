#pragma once

// What the rest of the metamodel needs of the value types.

#include "platform/tqv/ref.h"
#include "platform/umlmm/value_types.h"

#include <optional>

namespace umlmm::impl {

struct ValueType {
    const TQV::NSInterface::DataTypeIntf* dataType;
    /// Tells the boxes of this type from others.
    TQV::Generic::Ref::Manager boxType;
};

std::optional<ValueType> valueTypeNamed(std::string_view name);

/// A decimal number, with a minus sign if it is negative, and nothing more.
std::optional<Integer> parseInteger(std::string_view text);

} // namespace umlmm::impl
