/*
 * Sends text through host sequences of strings and unlimited naturals and reads it back. Strings
 * must return unit for unit, and numbers in plain decimal. Malformed numbers must leave the
 * sequence unchanged, and input that is not text must raise an error.
 */
#include "tests/support/model_fixture.h"

namespace {

using namespace std::string_literals;

using ValueText = ModelFixture;

TEST_F(ValueText, StringsComeBackWholeAndAreEqualOnlyUnitForUnit) {
    // Some of these differ by a trailing NUL, by a composed or decomposed accent, or by a lone
    // surrogate against the replacement character, so a lossy conversion would make two of them
    // equal.
    const std::vector<std::u16string> texts{u"",        u"a",
                                            u"A",       u"a ",
                                            u"a\0"s,    u"a\0b"s,
                                            u"a\0c"s,   u"\u00e9",
                                            u"e\u0301", u"\U0001F600",
                                            {0xD800},   {0xDC00},
                                            {0xFFFD},   std::u16string(70000, u'x')};
    const Value unique = host.call("umlmm.SequenceOfString.makeUnique", model);
    for (const std::u16string& text : texts) {
        unique.call("append", text);
        // The unique sequence already holds the text, so this must add nothing. If the two calls
        // read the text differently, a second one would turn up in front.
        unique.call("push_front", text);
    }

    std::vector<std::u16string> read;
    for (const Value& item : unique.items()) {
        read.push_back(item.asUtf16());
    }
    EXPECT_EQ(read, texts);
}

TEST_F(ValueText, AnUnlimitedNaturalIsADecimalNumberOrAStar) {
    EXPECT_EQ(
        sequenceOf("UnlimitedNatural", {"0", "*", "007", "2147483648", "4294967294", Value(), ""})
            .items(),
        (Values{"0", "*", "7", "2147483648", "4294967294", "0", "0"}));

    const Value sequence = sequenceOf("UnlimitedNatural", {"1"});
    // Two of these would wrap to valid numbers on overflow: 4294967296 to 0 in 32 bits,
    // 18446744073709551617 to 1 in 64.
    for (const std::string& text :
         {"-1"s, "-0"s, "+1"s, " 1"s, "1 "s, "1x"s, "1.0"s, "0x1"s, "**"s, "1\0"s, "*\0"s, "\0"s,
          "4294967295"s, "4294967296"s, "18446744073709551617"s}) {
        SCOPED_TRACE(text);
        EXPECT_RAISES(sequence.call("append", text), "not a valid UnlimitedNatural");
        EXPECT_RAISES(sequence.call("replace", 1, text), "not a valid UnlimitedNatural");
    }
    EXPECT_EQ(sequence.items(), Values{"1"});
}

TEST_F(ValueText, WhatIsNotTextIsNotReadAsText) {
    for (const Value& other : {Value(1), Value(true), Value::row({49, 50}), model}) {
        EXPECT_THROW(sequenceOf("String", {other}), xobj::Error);
        EXPECT_THROW(sequenceOf("UnlimitedNatural", {other}), xobj::Error);
        EXPECT_THROW(host.call("umlmm.MessageKind.fromString", other), xobj::Error);
    }
}

} // namespace
