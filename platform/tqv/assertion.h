#pragma once

#include "platform/host/utility.h"

#include <array>
#include <cstdarg>
#include <stdexcept>
#include <string>

namespace TQV {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& text) : std::runtime_error(text) {}
    ~Exception() override;
};

template <class E>
class AsserterEx;

/// The outcome of a check. A failed one leaves its message in fLogBuf, for `handle` to raise.
class Asserter {
public:
    explicit Asserter(bool ok) : ok_(ok) {}

    template <class E>
    [[gnu::format(printf, 1, 2)]] static AsserterEx<E> MakeAlways(const char* format, ...) {
        std::va_list arguments;
        va_start(arguments, format);
        log(format, arguments);
        va_end(arguments);
        return AsserterEx<E>(false);
    }

    template <class E>
    [[gnu::format(printf, 2, 3)]] static AsserterEx<E> Make(bool condition, const char* format,
                                                            ...) {
        if (!condition) {
            std::va_list arguments;
            va_start(arguments, format);
            log(format, arguments);
            va_end(arguments);
        }
        return AsserterEx<E>(condition);
    }

    /// The message of the last failed check, in the whole process.
    static std::array<char, 4097> fLogBuf;

protected:
    bool ok() const { return ok_; }
    static std::string report(const char* file, int line, const char* extra);

private:
    [[gnu::format(printf, 1, 0)]] static void log(const char* format, std::va_list arguments);

    bool ok_;
};

template <class E>
class AsserterEx : public Asserter {
public:
    using Asserter::Asserter;
    virtual ~AsserterEx() = default;

    /// Raises if the check has failed.
    virtual void handle(const char* file, int line, const char* extra) const {
        if (!ok()) {
            throw E(report(file, line, extra));
        }
    }
};

/// The place that an assertion failure names. Host code may match on it, so the published checks
/// state theirs; any other check names its own source line.
struct Location {
    const char* file;
    int line;

    static constexpr Location here(const char* file = __builtin_FILE(),
                                   int line = __builtin_LINE()) {
        return {file, line};
    }
};

/// Raises the assertion failure with this message, taken verbatim.
[[noreturn, gnu::cold]] void fail(const char* message, Location where = Location::here());
[[noreturn, gnu::cold]] void fail(const std::string& message, Location where = Location::here());

inline void require(bool condition, const char* message, Location where = Location::here()) {
    if (!condition) {
        fail(message, where);
    }
}

/// The messages that more than one place raises.
namespace message {
inline constexpr const char* nullHandle =
    "Cannot access NULL ref. Use isValid() before calling methods";
inline constexpr const char* destroyed = "The element has been destroyed";
inline constexpr const char* internalError = "Internal Error";
inline constexpr const char* invalidMetaPropertyId = "invalid meta property id";
inline constexpr const char* readOnlyProperty = "You cannot set a read-only property";
inline constexpr const char* negativeCount =
    "Internal assertion without a message detected! Please fix me asap";
} // namespace message

} // namespace TQV

namespace tqv {

std::string getTooManyElementsMessage();

/// Raises: a value is not of the named type.
[[noreturn]] void Error_IncorrectType(const std::string& typeName);

} // namespace tqv
