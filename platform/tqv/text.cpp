/*
 * Converts UTF-16 text to UTF-8, either cached in its String or with NULs made visible.
 */
#include "platform/tqv/text.h"

#include "platform/host/unicode.h"

namespace TQV {

const std::string& String::utf8() const {
    if (!utf8_) {
        utf8_ = std::make_unique<std::string>(to_string(text_));
    }
    return *utf8_;
}

std::string String::to_string(const std::u16string& text) {
    return xobj::toUtf8(text);
}

std::string shown(std::u16string_view text) {
    std::string shown;
    // A zero byte in UTF-8 stands only for NUL, so going byte by byte splits no other character.
    for (const char byte : xobj::toUtf8(text)) {
        shown += byte == '\0' ? std::string("\\0") : std::string(1, byte);
    }
    return shown;
}

} // namespace TQV
