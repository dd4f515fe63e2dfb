/*
 * Keeps the state of UML elements and manages their life. Links and values sit in chains of slots
 * that are added when a field is first used, so a missing slot means an untouched field. Each node
 * also remembers its end of the link from its owner, and the walks up to owners and through
 * contents rest on it. Destruction takes contents before owners, and cuts links and closes value
 * lists before the model's reference is dropped.
 */
#include "platform/umlmm/node.h"

namespace umlmm::impl {

using TQV::NSInterface::ObjectIntf;

/// The values of a many-valued field. Host code may hold it beyond the life of its element.
class Node::ValueList final : public TQV::BoxedList {
public:
    ValueList(const Node& node, const Field& field)
        : BoxedList(field.valueType->boxType), node_(&node), field_(field) {}

    // After this, a list still held by host code raises when its size is read or it is edited,
    // instead of reaching a node that may be gone.
    void close() { node_ = nullptr; }

private:
    void requireOpen() const { TQV::require(node_ != nullptr, TQV::message::destroyed); }

    int size() const override {
        requireOpen();
        return BoxedList::size();
    }

    void prepareEdit(const TQV::Deviant& deviant) const override {
        requireOpen();
        deviant.assertWritable(node_);
    }

    void admit(const Ref& value, std::size_t count) const override {
        BoxedList::admit(value, count);
        field_.requireRoomFor(count);
    }

    const Node* node_;
    const Field& field_;
};

std::uint64_t Node::sVersion = 0;

Node& Node::create(Metaclass metaclass, TQV::NSInterface::ModelIntf& model) {
    const Layout& layout = Layout::of(metaclass);
    if (!layout.isConcrete()) {
        TQV::fail("Cannot create a " + std::string(nameOf(metaclass)) +
                  ": the metaclass is abstract");
    }
    std::unique_ptr<Node> node(new Node(layout));
    // The unique_ptr still holds the node here, so it is freed if the model refuses it by raising.
    model.keep(*node);
    node->model_ = &model;
    node->incRef(); // The model's, until dissolve.
    return *node.release();
}

Node& Node::of(const TQV::ImmutableObject& object) {
    auto* element = TQV::narrow<NSInterface::ElementIntf, ClassObjectIntf>(&object.checked());
    TQV::require(element != nullptr, "The object is not a UML element");
    return of(element);
}

void* Node::cast(const TQV::CastKey& key) {
    // A void pointer is not adjusted between bases, so it must be the address of the
    // ClassObjectIntf base, which Node::of names in its call of narrow.
    return layout_.implements(key) ? static_cast<ClassObjectIntf*>(this) : nullptr;
}

TQV::ImmutableType Node::getMetaType(TQV::Deviant /*deviant*/) const {
    requireValid();
    return {introspectiveMethodsOf(layout_.metaclass()).metaClass, TQV::metaDeviant()};
}

TQV::Deviant Node::deviantOf(const Node& other, TQV::Deviant deviant) const {
    // The deviant stays as it is within one model, and also when it is not this model's own.
    // Otherwise the other model's deviant is taken with the same access, so a read-only view stays
    // read-only.
    if (other.model_ == model_ || deviant.asReadOnly() != model_->deviant().asReadOnly()) {
        return deviant;
    }
    return deviant.isReadOnly() ? other.model_->deviant().asReadOnly() : other.model_->deviant();
}

void Node::destroy(TQV::Deviant /*deviant*/) {
    requireValid();
    evict();
}

void Node::evict() noexcept {
    // From the leaves up, without recursion and without allocating.
    for (Node* node = this; node;) {
        if (Node* child = firstOwned(node->slots_.get())) {
            node = child;
        } else {
            // The owner is read before dissolve runs, since dissolve cuts the link that owner()
            // needs and may delete the node. If P owns C and C owns A, the order is A, C, P, and
            // the loop ends there without climbing above P.
            std::exchange(node, node == this ? nullptr : node->owner())->dissolve();
        }
    }
}

void Node::dissolve() noexcept {
    for (const Slot* slot = slots_.get(); slot; slot = slot->next.get()) {
        while (slot->first()) {
            const std::unique_ptr<Link> link(slot->first()->link);
            link->detach();
        }
    }
    for (const ValueSlot* slot = values_.get(); slot; slot = slot->next.get()) {
        // An upper bound above 1 marks the slots whose value is a ValueList, so the cast is valid
        // only behind this test.
        if (slot->field->row->bounds.upper > 1 && slot->value) {
            static_cast<ValueList&>(*slot->value).close();
        }
    }
    slots_.reset();
    values_.reset();
    leaveModel();
    model_ = nullptr;
    // Last, because it may delete this node.
    decRef();
}

Node* Node::firstOwned(const Slot* from) {
    while (from && !(from->owns() && from->first())) {
        from = from->next.get();
    }
    return from ? &from->first()->target() : nullptr;
}

/// The next element in a walk of `root` and its contents, owners first.
const Node* Node::nextWithin(const Node& root) const {
    const Node* next = firstOwned(slots_.get());
    for (const Node* node = this; !next && node != &root; node = node->owner()) {
        // With no contents to enter, the walk tries the next sibling, then the owner's later
        // owning slots, then climbs a level, until it is back at root.
        const End& place = node->containment_->opposite();
        next = place.next ? &place.next->target() : firstOwned(place.slot->next.get());
    }
    return next;
}

bool Node::contains(const Node& other) const {
    // A way up to here is shorter than a walk of the contents, so that walk bounds the search.
    const Node* bound = this;
    for (const Node* above = &other; above && bound; above = above->owner()) {
        if (above == this) {
            return true;
        }
        // If this element has no contents, the walk ends after one step and the answer is false,
        // however deep the other lies.
        bound = bound->nextWithin(*this);
    }
    return false;
}

Slot& Node::slot(const Field* field) {
    if (Slot* existing = findSlot(field)) {
        return *existing;
    }
    auto added = std::make_unique<Slot>(*this, field);
    added->next = std::move(slots_);
    slots_ = std::move(added);
    return *slots_;
}

void Node::noteLink(End& end, bool isAttached) noexcept {
    ++linkVersion_;
    ++sVersion;
    // Only the owned element's end faces an owning slot, so an ordinary reference leaves
    // containment_ alone.
    if (end.opposite().slot->owns()) {
        containment_ = isAttached ? &end : nullptr;
    }
}

Node::ValueSlot* Node::findValue(const Field& field) const {
    ValueSlot* slot = values_.get();
    while (slot && slot->field != &field) {
        slot = slot->next.get();
    }
    return slot;
}

Node::ValueSlot& Node::valueSlot(const Field& field) {
    if (ValueSlot* existing = findValue(field)) {
        return *existing;
    }
    auto added = std::make_unique<ValueSlot>(ValueSlot{&field, {}, nullptr});
    added->next = std::move(values_);
    values_ = std::move(added);
    return *values_;
}

ObjectIntf* Node::storedValue(const Field& field) const {
    const ValueSlot* slot = findValue(field);
    // A slot that holds null means the field was unset, which differs from having no slot and so
    // getting the default.
    return slot ? static_cast<ObjectIntf*>(slot->value.get()) : field.initially.intf();
}

void Node::storeValue(const Field& field, ObjectIntf* value) {
    ObjectIntf* kept = !value && field.row->bounds.required ? field.initially.intf() : value;
    valueSlot(field).value = TQV::CountedPtr<ReferenceCountingIntf>(kept);
    ++sVersion;
}

TQV::BoxedList& Node::valueList(const Field& field) {
    ValueSlot& slot = valueSlot(field);
    if (!slot.value) {
        slot.value = TQV::CountedPtr<ReferenceCountingIntf>(new ValueList(*this, field));
    }
    return static_cast<ValueList&>(*slot.value);
}

void Node::removeDuplicates(Nodes& nodes) noexcept {
    // The mark lives in the node, so no set is allocated. Each marked node keeps one entry, so
    // clearing the survivors clears every mark. Entries must not be null.
    std::erase_if(nodes, [](Node* node) {
        const bool seen = node->seen_;
        node->seen_ = true;
        return seen;
    });
    for (Node* node : nodes) {
        node->seen_ = false;
    }
}

} // namespace umlmm::impl
