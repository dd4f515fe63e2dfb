#pragma once

#include <string>
#include <string_view>

namespace xobj {

/// A lone surrogate, which UTF-8 cannot express, becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

/// Raises an Error for bytes that are not UTF-8.
std::u16string toUtf16(std::string_view text);

} // namespace xobj
