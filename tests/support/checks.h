#pragma once

#include <gmock/gmock.h>

#include <functional>

/// The message of what the action raises, or "(nothing was raised)".
std::string messageOf(const std::function<void()>& action);
std::string messageOf(const std::exception_ptr& raised);

/// The statement must raise, with this text in its message. It is not put in a lambda, since
/// clang 14 cannot capture structured bindings.
#define EXPECT_RAISES(statement, text)                      \
    EXPECT_THAT(__extension__({                             \
                    std::exception_ptr raised_;             \
                    try {                                   \
                        statement;                          \
                    } catch (...) {                         \
                        raised_ = std::current_exception(); \
                    }                                       \
                    messageOf(raised_);                     \
                }),                                         \
                testing::HasSubstr(text))                   \
        << #statement
