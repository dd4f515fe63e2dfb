/*
 * Turns a failed check into an exception: the message is formatted into one buffer shared by the
 * whole process, and `report` then copies it out together with the place.
 */
#include "platform/tqv/assertion.h"

#include <exception>

namespace TQV {

Exception::~Exception() = default;

std::array<char, 4097> Asserter::fLogBuf;

void Asserter::log(const char* format, std::va_list arguments) {
    // On -1 the buffer is zeroed, so that `report` reads an empty message and no leftovers.
    if (utVSNprintf(fLogBuf.data(), fLogBuf.size(), format, arguments) == -1) {
        fLogBuf.fill('\0');
    }
}

std::string Asserter::report(const char* file, int line, const char* extra) {
    return std::string("Assertion failed: ") + fLogBuf.data() + " at " + file + ':' +
           std::to_string(line) + ": " + extra;
}

void fail(const char* message, Location where) {
    // The "%s" keeps a percent sign in the message from being read as a conversion.
    Asserter::MakeAlways<Exception>("%s", message).handle(where.file, where.line, "");
    std::terminate(); // Not reached: a failed check raises.
}

void fail(const std::string& message, Location where) {
    fail(message.c_str(), where);
}

} // namespace TQV

std::string tqv::getTooManyElementsMessage() {
    return "Too many elements: an optional value is empty or has one element";
}

void tqv::Error_IncorrectType(const std::string& typeName) {
    TQV::fail("The value is not a valid " + typeName);
}
