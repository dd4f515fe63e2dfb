#pragma once

// Reading fields, whether they are stored or computed.

#include "platform/umlmm/node.h"

#include <algorithm>

namespace umlmm::impl {

Nodes targetsOf(Node& node, const Field& field);
/// The first target, or null.
Node* targetOf(Node& node, const Field& field);
/// A null object if the field is unset.
TQV::Object valueOf(Node& node, const Field& field);

/// The end at `source` of its link to `target` in a stored field, or null. Raises for want of
/// memory.
End* findEnd(const Node& source, const Field& field, const Node& target);

// By property, for the code of derivations and queries. A null element, and one that lacks the
// property, has no targets; so calls can be chained.

Nodes all(Node* node, PropertyId property);
Node* first(Node* node, PropertyId property);
/// The targets of all the elements, each once.
Nodes all(const Nodes& nodes, PropertyId property);
/// The elements that refer to this one through a property that has no opposite.
Nodes referrers(const Node& node, PropertyId property);
/// The owner, if it holds the element in that property or in a subset of it.
Node* ownerThrough(const Node& node, PropertyId property);

inline TQV::Object valueOf(Node& node, PropertyId property) {
    return valueOf(node, node.layout().field(property));
}

/// False if the property is unset.
template <class T>
bool holds(Node& node, PropertyId property, T expected) {
    const TQV::Object value = valueOf(node, property);
    return value && T(value) == expected;
}

/// A stored text, valid until it is next set. Empty if it is unset.
std::u16string_view textOf(const Node& node, PropertyId property);

inline bool includes(const Nodes& nodes, const Node* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

template <class Predicate>
Nodes select(Nodes nodes, Predicate predicate) {
    std::erase_if(nodes, [&](Node* node) { return !predicate(*node); });
    return nodes;
}

inline Nodes ofKind(Nodes nodes, Metaclass metaclass) {
    return select(std::move(nodes), [=](const Node& node) { return node.isA(metaclass); });
}

/// Those of both, each once.
Nodes unite(Nodes nodes, const Nodes& more);

} // namespace umlmm::impl
