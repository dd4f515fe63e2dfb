#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace xobj::internal {

/// The members of a class by name. Every call looks a name up here, so a look-up reads no more of
/// a name than its two ends unless it is a long one. The table only borrows the names.
template <class T>
class MemberTable {
public:
    /// Null if there is none.
    const T* find(std::string_view name) const {
        const Entry& entry = entries_[positionOf(name)];
        return entry.name ? &entry.member : nullptr;
    }

    /// Adds a default member if there is none.
    T& operator[](std::string_view name) {
        if (2 * (size_ + 1) > mask_) {
            grow();
        }
        Entry& entry = entries_[positionOf(name)];
        if (!entry.name) {
            entry.digest = Digest(name);
            entry.name = name.data();
            ++size_;
        }
        return entry.member;
    }

private:
    /// It tells apart all names of up to `exact` characters.
    struct Digest {
        static constexpr std::size_t exact = 16;

        Digest() = default;
        explicit Digest(std::string_view name) : length(name.size()) {
            if (length >= 8) {
                readEnds<8>(name);
            } else if (length >= 4) {
                readEnds<4>(name);
            } else if (length >= 2) {
                readEnds<2>(name);
            } else if (length == 1) {
                readEnds<1>(name);
            }
        }

        template <std::size_t count>
        void readEnds(std::string_view name) {
            std::memcpy(&front, name.data(), count);
            std::memcpy(&back, name.data() + length - count, count);
        }

        std::size_t hash() const {
            return ((front + length) ^ back << 1) * 0x9E3779B97F4A7C15 >> 48;
        }
        bool operator==(const Digest&) const = default;

        std::uint64_t front = 0;
        std::uint64_t back = 0;
        std::size_t length = 0;
    };

    struct Entry {
        Digest digest;
        const char* name = nullptr; ///< Null in a free entry.
        T member{};
    };

    /// The entry of this name, or else the free one that it would take.
    std::size_t positionOf(std::string_view name) const {
        const Digest digest(name);
        for (std::size_t position = digest.hash();; ++position) {
            const Entry& entry = entries_[position & mask_];
            if (!entry.name ||
                (entry.digest == digest && (digest.length <= Digest::exact ||
                                            name == std::string_view(entry.name, digest.length)))) {
                return position & mask_;
            }
        }
    }

    void grow() {
        std::vector<Entry> old(2 * entries_.size());
        old.swap(entries_);
        mask_ = entries_.size() - 1;
        for (Entry& entry : old) {
            if (entry.name) {
                entries_[positionOf({entry.name, entry.digest.length})] = std::move(entry);
            }
        }
    }

    std::size_t mask_ = 7;
    std::size_t size_ = 0;
    std::vector<Entry> entries_ = std::vector<Entry>(mask_ + 1);
};

} // namespace xobj::internal
