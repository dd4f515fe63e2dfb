#include "platform/umlmm/reference_sequence.h"

#include "platform/umlmm/edit.h"
#include "platform/umlmm/read.h"

#include <boost/circular_buffer.hpp>

#include <bit>

namespace umlmm::impl {
namespace {

Node& nodeIn(const TQV::Generic::Ref& value) {
    return Node::of(TQV::Generic::unbox<TQV::Object>(value));
}

/// Either end of it takes constant time. An edit between moves the shorter side, so it costs its
/// distance to the nearer end.
using Targets = boost::circular_buffer<Node*>;

/// There must be room.
void insertInto(Targets& targets, std::size_t index, Node* target) {
    const auto place = targets.begin() + static_cast<std::ptrdiff_t>(index);
    if (2 * index < targets.size()) {
        targets.rinsert(place, target);
    } else {
        targets.insert(place, target);
    }
}

void eraseFrom(Targets& targets, std::size_t first, std::size_t last) {
    const auto begin = targets.begin();
    const auto from = begin + static_cast<std::ptrdiff_t>(first);
    const auto to = begin + static_cast<std::ptrdiff_t>(last);
    if (first < targets.size() - last) {
        targets.rerase(from, to);
    } else {
        targets.erase(from, to);
    }
}

/// An entry's key is its element, which a field holds at most once.
class ReferenceSequence final : public TQV::KeyedSequence {
public:
    ReferenceSequence(Node& node, const Field& field) : node_(&node), field_(field) {}

private:
    int size() const override {
        node_->requireValid();
        if (field_.isStored()) {
            const Slot* slot = node_->findSlot(&field_);
            return slot ? slot->size() : 0;
        }
        if (computedAt_ != node_->versionFor(field_)) {
            compute();
        }
        return static_cast<int>(computed_.size());
    }

    /// Out of line, so that it adds nothing to the size of a stored field.
    [[gnu::noinline]] void compute() const {
        const Nodes targets = targetsOf(*node_, field_);
        computed_.assign(targets.begin(), targets.end());
        computedAt_ = node_->versionFor(field_);
    }

    Node& targetAt(int index) const {
        return field_.isStored() ? node_->findSlot(&field_)->at(index).target() : *computed_[index];
    }

    Node* targetOrEnd(int index) const { return index < size() ? &targetAt(index) : nullptr; }

    bool holds(const Node& target) const {
        return field_.isStored()
                   ? findEnd(*node_, field_, target) != nullptr
                   : size() != 0 && std::ranges::find(computed_, &target) != computed_.end();
    }

    Ref at(const TQV::Deviant& deviant, int index) const override {
        Node& target = targetAt(index);
        return TQV::Generic::makeValueRef(TQV::Object(&target, node_->deviantOf(target, deviant)));
    }

    Key keyAt(int index) const override { return reinterpret_cast<Key>(&targetAt(index)); }
    Key keyFor(const Ref& value) const override { return reinterpret_cast<Key>(&nodeIn(value)); }

    Identity identity() const override { return {node_.get(), &field_}; }

    void prepareEdit(const TQV::Deviant& deviant) const override {
        node_->requireValid();
        deviant.assertWritable(node_.get());
    }

    /// After an edit of a list that was up to date: whether the caller must repeat it on the list,
    /// which spares computing that anew.
    bool adoptOwnEdit() {
        const std::uint64_t version = node_->versionFor(field_);
        return field_.isLocal && std::exchange(computedAt_, version) != version;
    }

    void add(Node& target, Node* before) {
        // A sequence that is full refuses, where setting a single value would replace.
        if (field_.isStored() && !holds(target)) {
            field_.requireRoomFor(size() + 1);
        }
        Edit edit;
        edit.add(*node_, field_, target, before);
        edit.commit();
    }

    void insert(int index, const Ref& value) override {
        Node& target = nodeIn(value);
        Node* before = targetOrEnd(index);
        if (field_.isLocal && computed_.full()) { // So nothing fails afterwards.
            computed_.set_capacity(std::bit_ceil(computed_.size() + 1));
        }
        add(target, before);
        if (adoptOwnEdit()) {
            insertInto(computed_, index, &target);
        }
    }

    void append(const Ref& value) override { add(nodeIn(value), nullptr); }

    void replace(int index, const Ref& value) override {
        Node& target = nodeIn(value);
        if (holds(target)) {
            return;
        }
        Node* following = targetOrEnd(index + 1);
        Edit edit;
        edit.remove(*node_, field_, targetAt(index));
        edit.add(*node_, field_, target, following);
        edit.commit();
    }

    void erase(int first, int last) override {
        Edit edit;
        for (int index = last - 1; index >= first; --index) {
            edit.remove(*node_, field_, targetAt(index));
        }
        edit.commit();
        if (adoptOwnEdit()) {
            eraseFrom(computed_, first, last);
        }
    }

    int removeAll(const Ref& value) override {
        Edit edit;
        const bool removed = edit.remove(*node_, field_, nodeIn(value));
        edit.commit();
        return removed ? 1 : 0;
    }

    TQV::CountedPtr<Node> node_;
    const Field& field_;
    mutable Targets computed_; ///< Of a field that is not stored; `size` keeps it up to date.
    mutable std::optional<std::uint64_t> computedAt_;
};

} // namespace

TQV::AnySequence referenceSequence(Node& node, const Field& field, TQV::Deviant deviant) {
    return {new ReferenceSequence(node, field), deviant};
}

Nodes nodesIn(const TQV::AnySequence& sequence) {
    Nodes nodes;
    for (const TQV::Generic::Ref& value : TQV::contentsOf(sequence)) {
        nodes.push_back(&nodeIn(value));
    }
    return nodes;
}

} // namespace umlmm::impl
