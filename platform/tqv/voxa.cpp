/*
 * Supplies the message of the exception thrown when any::as finds no matching value.
 */
#include "platform/tqv/voxa.h"

const char* VOXA::bad_any_cast::what() const noexcept {
    return "VOXA::bad_any_cast: the value is of another type";
}
