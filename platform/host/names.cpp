/*
 * Keeps one entry for each distinct name, so that names compare by address and share what is known
 * of their encoding. A small cache in front, keyed by the address of a constant text, spares
 * repeated calls the hashing of its characters. Entries are never removed, while the cache can be
 * emptied.
 */
#include "platform/host/names.h"

#include "platform/host/factory.h"

#include <array>
#include <unordered_map>

namespace xobj {
namespace internal {
namespace {

class NameTable {
public:
    NameTable() {
        intern("void")->encoding = Encoding::Nothing;
        intern("logical scalar")->encoding = Encoding::RawLogical;
        intern("int32 scalar")->encoding = Encoding::RawInt32;
    }

    NameEntry* find(const std::string& text) {
        const auto found = entries_.find(text);
        return found == entries_.end() ? nullptr : &found->second;
    }

    NameEntry* intern(std::string&& text) {
        const auto [found, isNew] = entries_.try_emplace(std::move(text));
        if (isNew) {
            // Map nodes do not move when the table grows, so pointers to the entry and its key
            // stay valid. The size already counts the new entry, so numbering starts at 1.
            found->second = {&found->first, static_cast<std::uint32_t>(entries_.size())};
        }
        return &found->second;
    }

private:
    std::unordered_map<std::string, NameEntry> entries_;
};

NameTable& nameTable() {
    // Never destroyed: a host that is itself a static object still needs its names at exit.
    static auto* const table = new NameTable;
    return *table;
}

struct ConstantName {
    const char* address = nullptr;
    ZAZInterned name;
};

/// Direct-mapped by address: a collision only costs a second interning.
constinit std::array<ConstantName, 1024> constantNames;

[[gnu::noinline]] ZAZInterned remember(ConstantName& slot, const char* constant) {
    slot = {constant, constant ? makeInterned(constant) : ZAZInterned()};
    return slot.name;
}

} // namespace

ZAZInterned makeInterned(std::string&& text) {
    return ZAZInterned(text.empty() ? nullptr : nameTable().intern(std::move(text)));
}

ZAZInterned makeInternedOnce(const char* constant) {
    const auto address = reinterpret_cast<std::uintptr_t>(constant);
    // Addresses 0x1000 and 0x3000 both give slot 512, and evict each other there. A null constant
    // matches a free slot, whose name is empty.
    ConstantName& slot = constantNames[address / 8 % constantNames.size()];
    return slot.address == constant ? slot.name : remember(slot, constant);
}

// Adds nothing: a name not interned before gives the empty name.
ZAZInterned findInterned(std::string_view text) {
    return ZAZInterned(nameTable().find(std::string(text)));
}

void forgetConstantNames() {
    // Addresses in an unloaded plug-in may later hold other texts, for which a slot left filled
    // would answer with the old name.
    constantNames.fill({});
}

} // namespace internal

const std::string& ZAZInterned::text() const {
    static const std::string none;
    return entry_ ? *entry_->text : none;
}

void factory::addDataType(const char* name, haClassID arrayClass) {
    // Changes the shared entry, so copies of the name made earlier see it too. The name must not
    // be empty, since that has no entry.
    internal::NameEntry& entry = *internal::makeInterned(name).entry();
    entry.encoding = internal::Encoding::DataArray;
    entry.arrayClass = arrayClass;
}

void factory::detail::initStringDataTypes() {
    addDataType("char", haClassID::Char);
    addDataType("char vector", haClassID::Char);
}

} // namespace xobj
