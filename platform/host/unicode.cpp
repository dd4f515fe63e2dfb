/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Bad input is treated differently in
 * the two directions: toUtf8 replaces a lone surrogate and goes on, while toUtf16 raises at the
 * first malformed sequence.
 */
#include "platform/host/unicode.h"

#include "platform/host/error.h"

#include <array>
#include <bit>

namespace xobj {
namespace {

constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
constexpr char32_t supplementary = 0x10000;

bool isIn(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + 0x400;
}

bool isSurrogate(char32_t unit) {
    return isIn(highSurrogates, unit) || isIn(lowSurrogates, unit);
}

// U+20AC needs two trailing bytes: the lead is 0xE0 | 0x2, and the remaining bits follow in groups
// of six, which gives E2 82 AC.
void appendUtf8(std::string& text, char32_t point) {
    constexpr std::array<char32_t, 4> leads{0x00, 0xC0, 0xE0, 0xF0};
    int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : point < supplementary ? 2 : 3;
    text += static_cast<char>(leads[trailing] | point >> 6 * trailing);
    while (trailing-- > 0) {
        text += static_cast<char>(0x80 | (point >> 6 * trailing & 0x3F));
    }
}

/// Takes the first code point off a text that is not empty.
char32_t takeCodePoint(std::string_view& text) {
    // The least code point that each length may carry, which refuses overlong forms: C0 80 decodes
    // to 0, below the 0x80 required of two bytes.
    constexpr std::array<char32_t, 5> least{0, 0, 0x80, 0x800, supplementary};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length. A count of 1 marks a stray continuation byte and is
    // refused below, as are counts above 4.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) {
        text.remove_prefix(1);
        return lead;
    }
    bool sound = length >= 2 && length <= 4 && length <= text.size();
    char32_t point = lead & 0x7F >> length;
    for (std::size_t i = 1; sound && i < length; ++i) {
        sound = (text[i] & 0xC0) == 0x80;
        point = point << 6 | (text[i] & 0x3F);
    }
    // sound must be tested first, since it keeps length within the bounds of least.
    if (!sound || point < least[length] || point > 0x10FFFF || isSurrogate(point)) {
        throw Error("The text is not valid UTF-8");
    }
    text.remove_prefix(length);
    return point;
}

} // namespace

std::string toUtf8(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (isIn(highSurrogates, point) && i + 1 < text.size() &&
            isIn(lowSurrogates, text[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600. The increment consumes
            // the low half.
            point = supplementary + ((point - highSurrogates) << 10) + (text[++i] - lowSurrogates);
        }
        appendUtf8(result, isSurrogate(point) ? 0xFFFD : point);
    }
    return result;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string result;
    // Enough for any text, as no code point takes more UTF-16 units than UTF-8 bytes.
    result.reserve(text.size());
    while (!text.empty()) {
        const char32_t point = takeCodePoint(text);
        if (point < supplementary) {
            result += static_cast<char16_t>(point);
        } else {
            result += static_cast<char16_t>(highSurrogates + ((point - supplementary) >> 10));
            result += static_cast<char16_t>(lowSurrogates + (point & 0x3FF));
        }
    }
    return result;
}

} // namespace xobj
