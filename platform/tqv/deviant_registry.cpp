#include "platform/tqv/deviant_registry.h"

#include "platform/tqv/lasting.h"

#include <unordered_map>
#include <vector>

namespace TQV {
namespace {

/// The views of one object, as a rule one or two, are chained both ways; the free entries one way.
struct View {
    /// The lower half of the id, whose upper half is the entry's number: a count of the entry's
    /// uses. It is odd, so that no native object's address can be taken for an id.
    std::uint32_t uses = 1;
    std::uint32_t next = 0;
    std::uint32_t previous = 0; ///< Zero for the first view of its object.
    bool immutable = false;
    bool locked = false;
    ReferenceCountingIntf* object = nullptr;
    Deviant deviant{};

    bool is(Deviant wanted, bool readOnly) const {
        return deviant == wanted && immutable == readOnly;
    }
};

constinit Lasting<std::vector<View>> views;
constinit std::uint32_t firstFree = 0;

/// Views are numbered from 1, so that 0 can end a chain.
View& view(std::size_t number) {
    return views.object[number - 1];
}

void* idOf(std::uint32_t number) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): an id is a number that no object has.
    return reinterpret_cast<void*>(std::uintptr_t{number} << 32 | view(number).uses);
}

std::uint32_t numberOf(const void* key) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(key) >> 32);
}

View* find(const void* key) {
    const std::size_t number = numberOf(key);
    const auto uses = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(key));
    return number - 1 < views.object.size() && view(number).uses == uses ? &view(number) : nullptr;
}

[[gnu::noinline]] std::uint32_t takeFreeEntry(ReferenceCountingIntf* object, Deviant deviant,
                                              bool immutable) {
    if (firstFree == 0) {
        views.object.emplace_back();
        firstFree = static_cast<std::uint32_t>(views.object.size());
    }
    const std::uint32_t number = std::exchange(firstFree, view(firstFree).next);
    View& taken = view(number);
    taken = {.uses = taken.uses, .immutable = immutable, .object = object, .deviant = deviant};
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

FurtherView furtherOf(std::uint32_t number) {
    const View& further = view(number);
    return {further.object, further.deviant, further.immutable};
}

/// Its id stays void until the count of its uses comes round again.
void dropView(std::uint32_t number) noexcept {
    View& dropped = view(number);
    dropped.object = nullptr;
    dropped.uses += 2;
    dropped.next = std::exchange(firstFree, number);
}

[[gnu::noinline]] void* furtherId(const FurtherView& wanted, std::uint32_t second) {
    if (const auto known = furtherViews().find(wanted); known != furtherViews().end()) {
        return idOf(known->second);
    }
    const std::uint32_t number = takeFreeEntry(wanted.object, wanted.deviant, wanted.immutable);
    try {
        furtherViews().emplace(wanted, number);
    } catch (...) {
        dropView(number);
        throw;
    }
    View& further = view(number);
    further.previous = second;
    further.next = std::exchange(view(second).next, number);
    if (further.next != 0) {
        view(further.next).previous = number;
    }
    return idOf(number);
}

} // namespace

void* DeviantRegistry::getId(ReferenceCountingIntf* object, Deviant deviant, bool immutable) {
    if (!object) {
        return nullptr;
    }
    const std::uint32_t first = object->firstView_;
    if (first != 0 && view(first).is(deviant, immutable)) {
        return idOf(first);
    }
    if (const std::uint32_t second = first == 0 ? 0 : view(first).next; second != 0) {
        return view(second).is(deviant, immutable)
                   ? idOf(second)
                   : furtherId({object, deviant, immutable}, second);
    }
    const std::uint32_t number = takeFreeEntry(object, deviant, immutable);
    if (first == 0) {
        object->firstView_ = number;
    } else {
        view(first).next = number;
        view(number).previous = first;
    }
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

ReferenceCountingIntf* DeviantRegistry::release(const void* key) noexcept {
    View* found = find(key);
    ReferenceCountingIntf* object = found ? found->object : nullptr;
    if (!object || found->locked) {
        return object;
    }
    const std::uint32_t number = numberOf(key);
    const std::uint32_t previous = found->previous;
    const std::uint32_t next = found->next;
    // Views beyond the second are in the map; when the first or second goes, the third moves up.
    const std::uint32_t second = previous == 0 ? next : number;
    if (previous != 0 && view(previous).previous != 0) {
        furtherViews().erase(furtherOf(number));
    } else if (second != 0 && view(second).next != 0) {
        furtherViews().erase(furtherOf(view(second).next));
    }
    (previous == 0 ? object->firstView_ : view(previous).next) = next;
    if (next != 0) {
        view(next).previous = previous;
    }
    dropView(number);
    return object;
}

void DeviantRegistry::retract(ReferenceCountingIntf* object) noexcept {
    for (int place = 0; object->firstView_ != 0; ++place) {
        const std::uint32_t number =
            std::exchange(object->firstView_, view(object->firstView_).next);
        if (place >= 2) {
            furtherViews().erase(furtherOf(number));
        }
        dropView(number);
    }
}

} // namespace TQV
