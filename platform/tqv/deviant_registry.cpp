#include "platform/tqv/deviant_registry.h"

#include "platform/tqv/lasting.h"

#include <vector>

namespace TQV {
namespace {

/// The views of one object, as a rule one or two, are chained; so are the free entries.
struct View {
    ReferenceCountingIntf* object = nullptr;
    Deviant deviant;
    std::uint32_t next = 0;
    std::uint32_t generation : 30 = 0; ///< Tells the successive uses of this entry apart.
    bool immutable : 1 = false;
    bool locked : 1 = false;
};

constinit Lasting<std::vector<View>> table;
constinit std::vector<View>& views = table.object;
constinit std::uint32_t firstFree = 0;

/// Views are numbered from 1, so that 0 can end a chain.
View& view(std::uint32_t number) {
    return views[number - 1];
}

/// An id is odd, so that no native object's address can be taken for one.
void* idOf(std::uint32_t number) {
    const std::uintptr_t id =
        std::uintptr_t{number} << 32 | std::uintptr_t{view(number).generation} << 1 | 1;
    return reinterpret_cast<void*>(id); // NOLINT(performance-no-int-to-ptr)
}

View* find(const void* key) {
    const auto number = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(key) >> 32);
    return number - 1 < views.size() && idOf(number) == key ? &view(number) : nullptr;
}

std::uint32_t takeFreeEntry() {
    if (firstFree == 0) {
        views.emplace_back();
        return static_cast<std::uint32_t>(views.size());
    }
    return std::exchange(firstFree, view(firstFree).next);
}

} // namespace

void* DeviantRegistry::getId(ReferenceCountingIntf* object, Deviant deviant, bool immutable) {
    if (!object) {
        return nullptr;
    }
    for (std::uint32_t number = object->firstView_; number != 0; number = view(number).next) {
        if (view(number).deviant == deviant && view(number).immutable == immutable) {
            return idOf(number);
        }
    }
    const std::uint32_t number = takeFreeEntry();
    view(number) = {object, deviant, object->firstView_, view(number).generation, immutable};
    object->firstView_ = number;
    return idOf(number);
}

DeviantRegistry::VariantInfo DeviantRegistry::getVariantInfo(const void* key) {
    const View* found = find(key);
    return found ? VariantInfo{found->object, found->deviant} : VariantInfo{};
}

bool DeviantRegistry::isImmutable(const void* key) {
    const View* found = find(key);
    return found && (found->immutable || found->locked);
}

void DeviantRegistry::setIsImmutable(const ImmutableObject& object, bool immutable) {
    if (View* found = find(getId(object.intf(), object.deviant(), false))) {
        found->locked = immutable;
    }
}

void DeviantRegistry::retract(ReferenceCountingIntf* object) noexcept {
    while (const std::uint32_t number = object->firstView_) {
        View& dropped = view(number);
        object->firstView_ = dropped.next;
        dropped.object = nullptr;
        dropped.next = std::exchange(firstFree, number);
        ++dropped.generation;
    }
}

} // namespace TQV
