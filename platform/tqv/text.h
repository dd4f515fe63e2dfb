#pragma once

#include <compare>
#include <memory>
#include <string>

namespace TQV {

/// UTF-16 text, compared and ordered by code unit.
class String {
public:
    String() = default;
    explicit String(std::u16string_view text) : text_(text) {}
    String(const String& other) : text_(other.text_) {}
    String(String&&) noexcept = default;
    String& operator=(const String& other) { return *this = String(other); }
    String& operator=(String&&) noexcept = default;
    ~String() = default;

    const std::u16string& text() const { return text_; }
    /// Made on first use, and dropped by every assignment.
    const std::string& utf8() const;

    static std::string to_string(const std::u16string& text);

    bool operator==(const String& other) const { return text_ == other.text_; }
    std::strong_ordering operator<=>(const String& other) const { return text_ <=> other.text_; }

private:
    std::u16string text_;
    mutable std::unique_ptr<std::string> utf8_;
};

/// The text as a message shows it: in UTF-8, with each NUL character written as "\0".
std::string shown(std::u16string_view text);

} // namespace TQV
