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

    /// The end whose target is `target`, or null. `incoming` is the target's list that would hold
    /// the other end. Both lists are walked at once, so the shorter settles it; if both are long,
    /// this list makes a table by target, which takes constant time. Raises for want of memory.
    End* find(const Node& target, const Slot* incoming);

    /// Before an end is attached: makes room for it in the table, if there is one, since `attach`
    /// must not fail. Raises for want of memory.
    void reserve();
    /// A null `before` appends.
    void attach(End& end, End* before) noexcept;
    void detach(End& end) noexcept;

    std::unique_ptr<Slot> next; ///< The element's next slot.

private:
    /// An end under its target, which is kept so that the table is used without visiting the ends.
    struct Entry {
        const Node* target = nullptr; ///< Null in a free bucket.
        End* end = nullptr;
    };

    /// What speeds up `at` and `find`. It is made by the first call that needs it.
    struct Finder {
        End* cursor = nullptr;
        int cursorIndex = 0;
        long steps = 0;            ///< Walked since the last change.
        std::vector<End*> index{}; ///< Built when walking has cost as much as building it.
        /// The ends by target, in open addressing, at most three quarters full. Kept while the list
        /// is long.
        std::vector<Entry> byTarget{};
    };

    bool hasTable() const { return finder_ && !finder_->byTarget.empty(); }
    End* lookUp(const Node& target) const;
    std::size_t bucketOf(const Node* target) const;
    void rehash(std::size_t buckets);
    /// There must be room.
    void place(const Entry& entry) noexcept;
    void enter(End& end) noexcept;
    void leave(const End& end) noexcept;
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
