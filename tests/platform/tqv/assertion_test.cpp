/*
 * Checks the text that a failed assertion raises and the shared buffer that keeps the last
 * message. Some tests go through Make and handle, which format a message and then add the place,
 * and others through the shortcuts fail and require.
 */
#include "platform/tqv/assertion.h"
#include "tests/support/checks.h"

namespace {

using TQV::Asserter;
using TQV::Exception;

TEST(Assertion, AFailureJoinsItsMessageAndItsPlace) {
    EXPECT_EQ(messageOf([] {
                  Asserter::Make<Exception>(false, "%d %s", 3, "left").handle("a/b", 12, "extra");
              }),
              "Assertion failed: 3 left at a/b:12: extra");
    EXPECT_EQ(messageOf([] {
                  // fail takes its text literally, so percent signs are not read as a format. The
                  // closing colon stays even without extra text.
                  TQV::fail("100%s %n", {"a/b", 12});
              }),
              "Assertion failed: 100%s %n at a/b:12: ");
    // With no place given, that of the caller is used. The line number is left out of the check.
    EXPECT_RAISES(TQV::require(false, "no"), "no at tests/platform/tqv/assertion_test.cpp:");
}

TEST(Assertion, APassedCheckLeavesTheLastMessage) {
    EXPECT_THROW(TQV::fail("first"), Exception);

    Asserter::Make<Exception>(true, "second").handle("a/b", 1, "");

    EXPECT_STREQ(Asserter::fLogBuf.data(), "first");
}

TEST(Assertion, AMessageIsCutIfTooLongAndDroppedIfItCannotBeFormatted) {
    EXPECT_EQ(messageOf([] {
                  // 5000 characters are cut to 4096, and the place still follows in full.
                  TQV::fail(std::string(5000, 'x'), {"f", 1});
              }),
              "Assertion failed: " + std::string(4096, 'x') + " at f:1: ");
    EXPECT_EQ(messageOf([] {
                  // A lone surrogate cannot be converted, so the message becomes empty, but the
                  // exception is raised all the same.
                  Asserter::MakeAlways<Exception>("lost %ls", L"\xD800").handle("f", 1, "");
              }),
              "Assertion failed:  at f:1: ");
}

} // namespace
