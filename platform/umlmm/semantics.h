#pragma once

// The notions of UML that derived properties and queries have in common. Every walk here ends on
// cyclic generalizations and imports, and none recurses along them.

#include "platform/umlmm/read.h"

namespace umlmm::impl {

/// The elements that `step` reaches from `start` in one or more moves, the nearest first.
Nodes closure(Node& start, Nodes (*step)(Node&));

// Namespaces

inline constexpr const char16_t* nameSeparator = u"::";

/// An unset visibility counts as public.
bool isPublic(Node& element, PropertyId visibility);

/// The innermost first.
Nodes namespacesOf(const Node& element);

/// An element under one of the names that it has in a namespace. An unnamed one has the empty name.
struct Member {
    Node* element;
    std::u16string_view name;
    bool isPublic;
};

using Members = std::vector<Member>;

/// The alias, or else the name of the imported element.
std::u16string_view importedName(Node& elementImport);

Nodes elementsOf(const Members& members);
Members ownedMembersOf(Node& space);
/// Without those that collide with each other or are hidden by an owned member.
Members importedMembersOf(Node& space);
/// What importing the package brings in.
Members visibleMembersOf(Node& package);
/// Its own name if the namespace owns it; else those that imports give it, whether or not they
/// collide; else its own if it is a member in another way. None if it is none of these.
Members namesOf(Node& element, Node& space);
/// Owned, imported, inherited and any other.
Members membersOf(Node& space);

/// Whether two elements can be told apart although they share a name.
bool differBeyondName(Node& first, Node& second);
/// Those of `candidates` that cannot be told from another element among `others`.
Nodes collisions(const Members& candidates, const Members& others);

// Classifiers

Nodes parentsOf(Node& classifier);
Nodes ancestorsOf(Node& classifier);
bool conforms(Node& type, Node& other);
bool isInheritable(Node& member);
/// Of what its parents hand down, a class or data type drops the members that it redefines.
Nodes inherit(Node& classifier, Nodes members);
Nodes inheritedMembersOf(Node& classifier);
/// The interfaces on which the classifiers depend in this way.
Nodes interfacesOf(const Nodes& classifiers, Metaclass dependency);
Nodes returnParametersOf(Node* behaviorOrOperation);
Node* metaclassEndOf(Node& extension);

std::optional<String> firstBodyOf(Node& opaqueExpression);

// Multiplicities. A bound is missing if it is specified by something other than a fitting literal.

std::optional<Integer> lowerBoundOf(Node& element);
std::optional<UnlimitedNatural> upperBoundOf(Node& element);

} // namespace umlmm::impl
