/*
 * Turns strings and unlimited naturals into host arrays and back, the naturals travelling as text
 * that their type information writes and parses.
 */
#include "values/conversions.h"

namespace umlmm::hb {
namespace {

// The reader reports the length, so NUL characters inside the text survive, and haFree releases
// the buffer even if building the string throws.
std::string bytesOf(ZAZValue value, char* (*read)(const haArray_tag*, std::size_t&)) {
    std::size_t length = 0;
    const std::unique_ptr<char, decltype(&haFree)> text(read(value.array, length), haFree);
    return {text.get(), length};
}

} // namespace

ZAZValue stringToHost(const TQV::String& value) {
    return {haCreateString_UTF16(value.text())};
}

String stringFromHost(ZAZValue value) {
    return String(matrix::get_ustring(value.array));
}

ZAZValue unlimitedNaturalToHost(UnlimitedNatural value) {
    return {haCreateString(UnlimitedNatural::getTypeInfo().convertToString(VOXA::any::of(value)))};
}

UnlimitedNatural unlimitedNaturalFromHost(ZAZValue value) {
    // Comes first, so the parser never sees an empty array.
    if (hostArrayElementCount(value.array) == 0) {
        return UnlimitedNatural();
    }
    VOXA::ErrorHolder errors;
    const VOXA::any parsed =
        UnlimitedNatural::getTypeInfo().convertFromString(bytesOf(value, haArray2String), errors);
    if (errors.hasError()) {
        tqv::Error_IncorrectType("UnlimitedNatural");
    }
    return parsed.as<UnlimitedNatural>();
}

std::string HostType<std::string>::fromHost(ZAZValue value, ZAZInterned /*type*/) {
    return bytesOf(value, haArrayToString_UTF8);
}

} // namespace umlmm::hb
