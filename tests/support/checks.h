#pragma once

#include <gmock/gmock.h>

#include <functional>

/// The message of what the action raises, or "(nothing was raised)".
std::string messageOf(const std::function<void()>& action);

/// The statement must raise, with this text in its message.
#define EXPECT_RAISES(statement, text) \
    EXPECT_THAT(messageOf([&] { statement; }), testing::HasSubstr(text)) << #statement
