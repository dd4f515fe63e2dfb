#pragma once

// References between elements. A reference is one link with an end at each element, so opposite
// properties cannot disagree, and every reference to an element can be found from that element.

#include <array>
#include <memory>
#include <vector>

namespace umlmm::impl {

class Node;
class Slot;
struct Field;
struct Link;

struct End {
    End& opposite() const;
    /// The element at the other end.
    Node& target() const;

    Link* link;
    Slot* slot;
    End* previous = nullptr;
    End* next = nullptr; ///< Kept while the end is detached, so that it can be put back.
};

struct Link {
    Link(Slot& first, Slot& second) : ends{{{this, &first}, {this, &second}}} {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// Takes both ends out of their slots.
    void detach() noexcept;

    std::array<End, 2> ends;
};

/// The ends that one element has in one field, in order. Adding and removing take constant time.
class Slot {
public:
    /// A null field collects the references to the element that have no opposite property.
    Slot(Node& node, const Field* field) : node_(node), field_(field) {}

    Node& node() const { return node_; }
    const Field* field() const { return field_; }
    bool owns() const;

    int size() const { return size_; }
    End* first() const { return first_; }
    /// Constant time near the ends and near the last access; and, amortised, while nothing changes.
    End& at(int index);

    /// A null `before` appends.
    void attach(End& end, End* before) noexcept;
    void detach(End& end) noexcept;

    std::unique_ptr<Slot> next; ///< The element's next slot.

private:
    /// What speeds up `at`. It is made by the first access that needs it.
    struct Finder {
        End* cursor = nullptr;
        int cursorIndex = 0;
        long steps = 0;            ///< Walked since the last change.
        std::vector<End*> index{}; ///< Built when walking has cost as much as building it.
    };

    void noteChange(End& end, bool isAttached) noexcept;

    Node& node_;
    const Field* field_;
    End* first_ = nullptr;
    End* last_ = nullptr;
    int size_ = 0;
    std::unique_ptr<Finder> finder_;
};

inline End& End::opposite() const {
    return link->ends[this == link->ends.data() ? 1 : 0];
}

inline Node& End::target() const {
    return opposite().slot->node();
}

} // namespace umlmm::impl
