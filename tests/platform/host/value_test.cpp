/*
 * Checks the value type by itself, with no host running. Text must survive the way between UTF-8
 * and UTF-16 in both directions, and malformed bytes are refused on construction. Equality, the
 * typed accessors and the making of rows must keep types strictly apart, with empty text as the
 * one value that equals the empty array.
 */
#include "platform/host/value.h"
#include "tests/support/checks.h"

namespace {

using xobj::Value;
using namespace std::string_literals;

TEST(HostValue, TextKeepsEveryCodePointInBothEncodings) {
    // The characters lie at the limits of each encoded length: U+007F, U+0080 and U+07FF, then
    // U+0800 and U+FFFF, then U+10000 and U+10FFFF, which need two UTF-16 units. The s suffix
    // keeps the text after the embedded zero.
    const std::pair<std::string, std::u16string> texts[]{
        {"", u""},
        {"a\0b"s, u"a\0b"s},
        {"\x7F\xC2\x80\xDF\xBF", u"\x7F\x80\x7FF"},
        {"\xE0\xA0\x80\xEF\xBF\xBF", u"\x800\xFFFF"},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", u"\U00010000\U0010FFFF"}};
    for (const auto& [utf8, utf16] : texts) {
        EXPECT_EQ(Value(utf8).asUtf16(), utf16);
        EXPECT_EQ(Value(utf16).asString(), utf8);
    }
    // Surrogates without a partner have no UTF-8 form, so each becomes U+FFFD and this way is not
    // reversible.
    EXPECT_EQ(Value(u"\xDC00-\xD800"s).asString(), "\uFFFD-\uFFFD");
}

TEST(HostValue, BytesThatAreNotUtf8AreRefused) {
    // In order: a stray continuation byte, a missing one, a wrong one, two overlong forms, a
    // surrogate, a code point above U+10FFFF, a five-byte form and a byte that UTF-8 never uses.
    for (const char* bytes : {"\x80", "\xC3", "\xC3(", "\xC0\x80", "\xE0\x9F\xBF", "\xED\xA0\x80",
                              "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF"}) {
        EXPECT_RAISES(Value{bytes}, "not valid UTF-8") << testing::PrintToString(bytes);
    }
}

TEST(HostValue, NoTypePassesForAnother) {
    const Value distinct[]{Value(),
                           true,
                           1,
                           0,
                           false,
                           "\1",
                           Value::row({1}),
                           Value::row({true}),
                           Value::row({1, 1}),
                           Value::row({1, 2})};
    for (const Value& left : distinct) {
        for (const Value& right : distinct) {
            // Comparing addresses says whether both loops stand at the same entry, so each value
            // must equal itself and none of the others, not even 1 and true or 1 and a row of 1.
            EXPECT_EQ(left == right, &left == &right) << left << " and " << right;
        }
    }
    EXPECT_EQ(Value(""), Value());
    EXPECT_RAISES(Value(1).asBool(), "Expected a logical scalar, not int32 scalar");
    EXPECT_RAISES(Value(true).asInt(), "Expected an int32 scalar, not logical scalar");
    EXPECT_RAISES(Value::row({1}).asString(), "Expected text, not int32 array");
    // The first element settles the type of the row, so true is refused after a 1.
    EXPECT_RAISES(Value::row({1, true}), "Expected an int32 scalar");
    EXPECT_RAISES(Value::row({"a"}), "Expected an object, not char");
}

} // namespace
