#include "platform/tqv/deviant_registry.h"

#include "platform/tqv/lasting.h"

#include <unordered_map>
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

    bool is(Deviant wanted, bool readOnly) const {
        return deviant == wanted && immutable == readOnly;
    }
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

[[gnu::noinline]] std::uint32_t takeFreeEntry(ReferenceCountingIntf* object, Deviant deviant,
                                              bool immutable) {
    if (firstFree == 0) {
        views.object.push_back({(views.object.size() + 1) << 32 | 1});
        firstFree = static_cast<std::uint32_t>(views.object.size());
    }
    const std::uint32_t number = std::exchange(firstFree, view(firstFree).next);
    view(number) = {view(number).id, object, deviant, 0, immutable};
    return number;
}

/// A view beyond the first two of its object. So no look-up follows more of a chain than those.
struct FurtherView {
    bool operator==(const FurtherView&) const = default;

    ReferenceCountingIntf* object;
    Deviant deviant;
    bool immutable;
};

struct FurtherViewHash {
    std::size_t operator()(const FurtherView& further) const noexcept {
        return std::hash<const void*>()(further.object) * 31 +
               std::bit_cast<std::uint64_t>(further.deviant);
    }
};

auto& furtherViews() {
    static Lasting<std::unordered_map<FurtherView, std::uint32_t, FurtherViewHash>> numbers;
    return numbers.object;
}

void release(std::uint32_t number) noexcept {
    View& dropped = view(number);
    dropped.object = nullptr;
    dropped.next = std::exchange(firstFree, number);
    dropped.voidKey();
}

[[gnu::noinline]] void* furtherId(const FurtherView& wanted, std::uint32_t second) {
    if (const auto known = furtherViews().find(wanted); known != furtherViews().end()) {
        return view(known->second).key();
    }
    const std::uint32_t number = takeFreeEntry(wanted.object, wanted.deviant, wanted.immutable);
    try {
        furtherViews().emplace(wanted, number);
    } catch (...) {
        release(number);
        throw;
    }
    view(number).next = std::exchange(view(second).next, number);
    return view(number).key();
}

} // namespace

void* DeviantRegistry::getId(ReferenceCountingIntf* object, Deviant deviant, bool immutable) {
    if (!object) {
        return nullptr;
    }
    const std::uint32_t first = object->firstView_;
    if (first != 0 && view(first).is(deviant, immutable)) {
        return view(first).key();
    }
    if (const std::uint32_t second = first == 0 ? 0 : view(first).next; second != 0) {
        return view(second).is(deviant, immutable)
                   ? view(second).key()
                   : furtherId({object, deviant, immutable}, second);
    }
    const std::uint32_t number = takeFreeEntry(object, deviant, immutable);
    (first == 0 ? object->firstView_ : view(first).next) = number;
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
    for (int place = 0; object->firstView_ != 0; ++place) {
        const std::uint32_t number =
            std::exchange(object->firstView_, view(object->firstView_).next);
        if (place >= 2) {
            furtherViews().erase({object, view(number).deviant, view(number).immutable});
        }
        release(number);
    }
}

} // namespace TQV
