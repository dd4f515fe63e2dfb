#include "platform/umlmm/links.h"

#include "platform/umlmm/node.h"

#include <cstdlib>

namespace umlmm::impl {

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

void Slot::noteChange(End& end, bool isAttached) noexcept {
    node_.noteLink(end, isAttached);
    if (!finder_) {
        return;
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
