#pragma once

#include <string>

namespace xobj {

namespace internal {
struct NameEntry;
}

/// The name of a class or data type, kept once for the life of the process and compared by address.
class ZAZInterned {
public:
    /// The empty name.
    constexpr ZAZInterned() = default;
    explicit ZAZInterned(internal::NameEntry* entry) : entry_(entry) {}

    bool empty() const { return !entry_; }
    const std::string& text() const;
    internal::NameEntry* entry() const { return entry_; }

    bool operator==(const ZAZInterned&) const = default;

private:
    internal::NameEntry* entry_ = nullptr;
};

namespace internal {

ZAZInterned makeInterned(std::string&& text);

/// makeInterned for a text that keeps its address and its contents while the host runs. The answer
/// is remembered by that address. A null or empty text gives the empty name.
ZAZInterned makeInternedOnce(const char* constant);

} // namespace internal
} // namespace xobj
