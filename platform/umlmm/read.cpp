/*
 * Turns a field of an element into its targets or its value, whether a derivation computes it,
 * other fields make it up, or links are stored for it. `gather` does this for references, and the
 * forms that take a property id look the field up in the element's layout first. Links can also be
 * followed backwards, from an element to its referrers or its owner.
 */
#include "platform/umlmm/read.h"

#include "platform/umlmm/derivations.h"

namespace umlmm::impl {
namespace {

End* firstEnd(const Node& node, const Field* field) {
    const Slot* slot = node.findSlot(field);
    return slot ? slot->first() : nullptr;
}

void gather(Node& node, const Field& field, Nodes& targets) {
    // A derivation answers alone: the field's parts and its own links are then not looked at.
    if (field.derivation) {
        const Nodes computed = field.derivation->targets(node, field);
        targets.insert(targets.end(), computed.begin(), computed.end());
        return;
    }
    for (const Field* part : field.parts) {
        gather(node, *part, targets);
    }
    for (const End* end = firstEnd(node, &field); end; end = end->next) {
        targets.push_back(&end->target());
    }
}

} // namespace

Nodes targetsOf(Node& node, const Field& field) {
    Nodes targets;
    gather(node, field, targets);
    if (field.derivation || field.parts.size() > 1) {
        // Two parts, or a derivation, may yield the same element more than once.
        Node::removeDuplicates(targets);
    }
    return targets;
}

Node* targetOf(Node& node, const Field& field) {
    if (field.isStored()) {
        const End* end = firstEnd(node, &field);
        return end ? &end->target() : nullptr;
    }
    const Nodes targets = targetsOf(node, field);
    return targets.empty() ? nullptr : targets.front();
}

TQV::Object valueOf(Node& node, const Field& field) {
    return field.derivation ? field.derivation->value(node, field)
                            : TQV::Object(node.storedValue(field), {});
}

End* findEnd(const Node& source, const Field& field, const Node& target) {
    Slot* slot = source.findSlot(&field);
    if (!slot) {
        return nullptr;
    }
    // Without an opposite, the far end of the link lies in the target's slot for the null field,
    // the one that `referrers` walks.
    const bool hasOpposite = field.opposite && target.layout().has(*field.opposite);
    return slot->find(
        target, target.findSlot(hasOpposite ? &target.layout().field(*field.opposite) : nullptr));
}

Nodes all(Node* node, PropertyId property) {
    const bool applies = node && node->layout().has(property);
    return applies ? targetsOf(*node, node->layout().field(property)) : Nodes();
}

Node* first(Node* node, PropertyId property) {
    const bool applies = node && node->layout().has(property);
    return applies ? targetOf(*node, node->layout().field(property)) : nullptr;
}

// Unlike the form for one element, this takes no null among the nodes. Duplicates go once at the
// end, not for each element.
Nodes all(const Nodes& nodes, PropertyId property) {
    Nodes targets;
    for (Node* node : nodes) {
        if (node->layout().has(property)) {
            gather(*node, node->layout().field(property), targets);
        }
    }
    Node::removeDuplicates(targets);
    return targets;
}

Nodes referrers(const Node& node, PropertyId property) {
    Nodes sources;
    for (const End* end = firstEnd(node, nullptr); end; end = end->next) {
        // The end here belongs to the element referred to, so its target is the referrer, and the
        // referring field is found at the opposite end.
        if (end->opposite().slot->field()->isWithin(property)) {
            sources.push_back(&end->target());
        }
    }
    return sources;
}

Node* ownerThrough(const Node& node, PropertyId property) {
    const End* end = node.containment();
    return end && end->opposite().slot->field()->isWithin(property) ? node.owner() : nullptr;
}

// There is no test for the property, unlike in `all` and `first`: the element must have it.
std::u16string_view textOf(const Node& node, PropertyId property) {
    const auto* value =
        static_cast<TQV::ValueObject*>(node.storedValue(node.layout().field(property)));
    return value ? value->text() : std::u16string_view();
}

// `membersOf` in semantics.cpp skips the first argument's elements by their count, so they must
// stay in front and in order.
Nodes unite(Nodes nodes, const Nodes& more) {
    nodes.insert(nodes.end(), more.begin(), more.end());
    Node::removeDuplicates(nodes);
    return nodes;
}

} // namespace umlmm::impl
