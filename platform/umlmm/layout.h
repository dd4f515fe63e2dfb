#pragma once

// What the tables come to for one metaclass, once inheritance and redefinition are worked out.

#include "platform/umlmm/data_types.h"
#include "platform/umlmm/elements.h"
#include "platform/umlmm/property_table.h"

#include <bitset>
#include <deque>
#include <vector>

namespace umlmm::impl {

struct Derivation;

std::optional<Metaclass> metaclassNamed(std::string_view name);

constexpr std::string_view ownerOf(const PropertyRow& row) {
    return row.name.substr(0, row.name.find('.'));
}

constexpr std::string_view shortNameOf(const PropertyRow& row) {
    return row.name.substr(row.name.find('.') + 1);
}

/// The rows of a metaclass's own properties, which are adjacent.
struct OwnRows {
    std::size_t first = 0;
    std::size_t count = 0;
};

inline constexpr auto ownRows = [] {
    std::array<OwnRows, metaclassNames.size()> rows{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].first = next;
        while (next < propertyCount && ownerOf(propertyTable[next]) == metaclassNames[i]) {
            ++next;
        }
        rows[i].count = next - rows[i].first;
    }
    return rows;
}();

static_assert(ownRows.back().first + ownRows.back().count == propertyCount,
              "The properties must be listed in the order of their metaclasses");

constexpr OwnRows ownRowsOf(Metaclass metaclass) {
    return ownRows[static_cast<std::size_t>(metaclass)];
}

/// One value of an element: a property together with all that it redefines.
struct Field {
    std::string name() const { return std::string(row->name); }
    bool has(Trait trait) const { return (traits & trait) != 0; }
    bool isStored() const { return !has(derived) && !has(derivedUnion); }
    /// Whether it is that property, or a subset of it at any remove.
    bool isWithin(PropertyId property) const { return within[property.row]; }
    /// Raises if that many values exceed the upper bound.
    void requireRoomFor(std::size_t count) const;

    const PropertyRow* row; ///< The most specific of its properties, which gives type and bounds.
    int traits = stored;

    // Of a reference.
    Metaclass targetType = Metaclass::Element;
    std::optional<PropertyId> opposite{};
    /// A composite that subsets no stored composite. An element is in at most one such field.
    bool owns = false;

    // Of a value.
    std::optional<ValueType> valueType{};
    TQV::Object initially{};

    std::bitset<propertyCount> within{};
    std::vector<const Field*> supersets{}; ///< Stored and direct, like the subsets.
    std::vector<const Field*> subsets{};
    std::vector<const Field*> parts{}; ///< What a union is gathered from.
    const Derivation* derivation = nullptr;
    /// Whether what it computes depends on no references but the element's own.
    bool isLocal = false;
};

class Layout {
public:
    /// Made on first need, and kept for the life of the process.
    static const Layout& of(Metaclass metaclass);

    Metaclass metaclass() const { return metaclass_; }
    bool isConcrete() const;
    bool isA(Metaclass other) const { return ancestors_[static_cast<std::size_t>(other)]; }
    bool implements(const TQV::CastKey& key) const {
        return key.type < interfaces_.size() && interfaces_[key.type];
    }
    const char* hostClass(bool immutable) const { return hostClasses_[immutable ? 1 : 0].c_str(); }

    bool has(PropertyId property) const { return byRow_[property.row] != nullptr; }

    /// Both raise if the metaclass has no such property.
    const Field& field(PropertyId property) const {
        if (!has(property)) {
            refuse(propertyTable[property.row].name);
        }
        return *byRow_[property.row];
    }
    const Field& fieldNamed(std::string_view shortName) const;

private:
    explicit Layout(Metaclass metaclass);

    void addAncestors(Metaclass metaclass);
    void addInterface(const TQV::CastKey& key);
    void addFields(const std::vector<PropertyId>& properties);
    void addSupersets(Field& field, const Field& reached,
                      const std::vector<PropertyId>& properties);
    void gatherParts(Field& whole) const;
    [[noreturn]] void refuse(std::string_view property) const;

    Metaclass metaclass_;
    std::bitset<metaclassNames.size()> ancestors_;
    std::vector<std::uint8_t> interfaces_; ///< By tag.
    std::array<std::string, 2> hostClasses_;
    std::deque<Field> fields_;
    std::array<Field*, propertyCount> byRow_{};
    std::deque<TQV::Cleanup::Exemption> exemptions_; ///< For the defaults that only it holds.
};

} // namespace umlmm::impl
