#include "platform/tqv/deviant_registry.h"

#include "platform/tqv/lasting.h"

#include <vector>

namespace TQV {
namespace {

/// The views of one object, as a rule one or two, are chained; so are the free entries.
struct View {
    /// The entry's number in the upper half; in the lower, a count of its uses. It is odd, so that
    /// no native object's address can be taken for it.
    std::uintptr_t id;
    ReferenceCountingIntf* object = nullptr;
    Deviant deviant{};
    std::uint32_t next = 0;
    bool immutable = false;
    bool locked = false;

    void* key() const { return reinterpret_cast<void*>(id); } // NOLINT(performance-no-int-to-ptr)
    void voidKey() { id = (id & ~0xFFFFFFFFUL) | static_cast<std::uint32_t>(id + 2); }
};

constinit Lasting<std::vector<View>> views;
constinit std::uint32_t firstFree = 0;

/// Views are numbered from 1, so that 0 can end a chain.
View& view(std::size_t number) {
    return views.object[number - 1];
}

View* find(const void* key) {
    const std::size_t number = reinterpret_cast<std::uintptr_t>(key) >> 32;
    return number - 1 < views.object.size() && view(number).key() == key ? &view(number) : nullptr;
}

[[gnu::noinline]] std::uint32_t takeFreeEntry() {
    if (firstFree == 0) {
        const std::size_t number = views.object.size() + 1;
        views.object.push_back({number << 32 | 1});
        return static_cast<std::uint32_t>(number);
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
            return view(number).key();
        }
    }
    const std::uint32_t number = takeFreeEntry();
    view(number) = {view(number).id, object, deviant, object->firstView_, immutable};
    object->firstView_ = number;
    return view(number).key();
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
        dropped.voidKey();
    }
}

} // namespace TQV
