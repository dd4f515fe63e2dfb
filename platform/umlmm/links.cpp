#include "platform/umlmm/links.h"

#include "platform/umlmm/node.h"

#include <bit>
#include <cstdlib>

namespace umlmm::impl {
namespace {

/// A search that has walked this far in both lists makes a table; a list that gets half as long
/// gives its table up.
constexpr int longList = 16;

} // namespace

void Link::detach() noexcept {
    for (End& end : ends) {
        end.slot->detach(end);
    }
}

bool Slot::owns() const {
    return field_ && field_->owns;
}

End& Slot::at(int index) {
    if (index == 0 || index == size_ - 1) {
        return index == 0 ? *first_ : *last_;
    }
    if (!finder_) {
        finder_ = std::make_unique<Finder>();
    }
    Finder& finder = *finder_;
    if (finder.index.empty() && finder.steps > size_) {
        finder.index.reserve(size_);
        for (End* end = first_; end; end = end->next) {
            finder.index.push_back(end);
        }
    }
    if (!finder.index.empty()) {
        finder.cursor = finder.index[index];
    } else {
        const int fromAnEnd = std::min(index, size_ - 1 - index);
        if (!finder.cursor || fromAnEnd < std::abs(index - finder.cursorIndex)) {
            finder.cursor = fromAnEnd == index ? first_ : last_;
            finder.cursorIndex = fromAnEnd == index ? 0 : size_ - 1;
        }
        finder.steps += std::max(std::abs(index - finder.cursorIndex) - 1, 0);
        // NOLINTBEGIN(clang-analyzer-core.NullDereference): the index is within the list.
        for (int position = finder.cursorIndex; position < index; ++position) {
            finder.cursor = finder.cursor->next;
        }
        for (int position = finder.cursorIndex; position > index; --position) {
            finder.cursor = finder.cursor->previous;
        }
        // NOLINTEND(clang-analyzer-core.NullDereference)
    }
    finder.cursorIndex = index;
    return *finder.cursor;
}

End* Slot::find(const Node& target, const Slot* incoming) {
    End* near = first_;
    End* far = incoming ? incoming->first() : nullptr;
    if (near && far && hasTable()) {
        return lookUp(target);
    }
    for (int step = 0; near && far; ++step, near = near->next, far = far->next) {
        if (&near->target() == &target) {
            return near;
        }
        if (far->opposite().slot == this) {
            return &far->opposite();
        }
        if (step == longList) {
            if (!finder_) {
                finder_ = std::make_unique<Finder>();
            }
            rehash(std::bit_ceil(2 * static_cast<std::size_t>(size_) + 2));
            return lookUp(target);
        }
    }
    return nullptr;
}

void Slot::reserve() {
    const auto wanted = static_cast<std::size_t>(size_) + 1;
    if (hasTable() && 4 * wanted > 3 * finder_->byTarget.size()) {
        rehash(std::bit_ceil(2 * wanted));
    }
}

void Slot::attach(End& end, End* before) noexcept {
    end.next = before;
    end.previous = std::exchange(before ? before->previous : last_, &end);
    (end.previous ? end.previous->next : first_) = &end;
    ++size_;
    noteChange(end, true);
}

void Slot::detach(End& end) noexcept {
    (end.previous ? end.previous->next : first_) = end.next;
    (end.next ? end.next->previous : last_) = end.previous;
    --size_;
    noteChange(end, false);
}

End* Slot::lookUp(const Node& target) const {
    const std::vector<Entry>& buckets = finder_->byTarget;
    for (std::size_t bucket = bucketOf(&target); buckets[bucket].target;
         bucket = (bucket + 1) & (buckets.size() - 1)) {
        if (buckets[bucket].target == &target) {
            return buckets[bucket].end;
        }
    }
    return nullptr;
}

std::size_t Slot::bucketOf(const Node* target) const {
    // The high half of the product depends on every bit of the address.
    const std::uintptr_t mixed = reinterpret_cast<std::uintptr_t>(target) * 0x9E3779B97F4A7C15U;
    return (mixed >> 32U) & (finder_->byTarget.size() - 1);
}

void Slot::rehash(std::size_t buckets) {
    const std::vector<Entry> former = std::exchange(finder_->byTarget, std::vector<Entry>(buckets));
    if (former.empty()) {
        for (End* end = first_; end; end = end->next) {
            place({&end->target(), end});
        }
    }
    for (const Entry& entry : former) {
        if (entry.target) {
            place(entry);
        }
    }
}

void Slot::place(const Entry& entry) noexcept {
    std::vector<Entry>& buckets = finder_->byTarget;
    std::size_t bucket = bucketOf(entry.target);
    while (buckets[bucket].target) {
        bucket = (bucket + 1) & (buckets.size() - 1);
    }
    buckets[bucket] = entry;
}

void Slot::enter(End& end) noexcept {
    std::vector<Entry>& buckets = finder_->byTarget;
    if (buckets.empty()) {
        return;
    }
    if (4 * static_cast<std::size_t>(size_) > 3 * buckets.size()) {
        // An undo can bring back more ends than the table was made for. Then the list is walked
        // until a search makes the table anew.
        std::vector<Entry>().swap(buckets);
        return;
    }
    place({&end.target(), &end});
}

void Slot::leave(const End& end) noexcept {
    std::vector<Entry>& buckets = finder_->byTarget;
    if (size_ < longList / 2) {
        std::vector<Entry>().swap(buckets); // A list that has shrunk keeps no large table.
    }
    if (buckets.empty()) {
        return;
    }
    const std::size_t mask = buckets.size() - 1;
    std::size_t hole = bucketOf(&end.target());
    while (buckets[hole].end != &end) {
        hole = (hole + 1) & mask;
    }
    // An entry further on moves into the hole if its search passes the hole, so that no search
    // stops short of it.
    for (std::size_t next = (hole + 1) & mask; buckets[next].target; next = (next + 1) & mask) {
        if (((next - bucketOf(buckets[next].target)) & mask) >= ((next - hole) & mask)) {
            buckets[hole] = buckets[next];
            hole = next;
        }
    }
    buckets[hole] = {};
}

void Slot::noteChange(End& end, bool isAttached) noexcept {
    node_.noteLink(end, isAttached);
    if (!finder_) {
        return;
    }
    if (isAttached) {
        enter(end);
    } else {
        leave(end);
    }
    finder_->steps = 0;
    finder_->index.clear();
    // The cursor survives a change that is known to lie before it or after it.
    End*& cursor = finder_->cursor;
    if (cursor == &end) {
        cursor = end.next;
    } else if (!end.previous || end.next == cursor) {
        finder_->cursorIndex += isAttached ? 1 : -1;
    } else if (end.next && end.previous != cursor) {
        cursor = nullptr;
    }
}

} // namespace umlmm::impl
