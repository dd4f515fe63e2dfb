/*
 * Answers the queries that UML defines on model elements, such as names in a namespace,
 * multiplicity ranges, conformance and redefinition. A query turns its handles into nodes with
 * nodeOf, which raises for null or destroyed elements, and computes on nodes with the shared
 * semantic functions. Results that are elements go back through Found or found, which wrap each
 * node in the deviant that fits its model. The queries here only read the model. Those that need a
 * value which the model does not give, such as a multiplicity bound or a literal of another kind,
 * raise instead of guessing.
 */
#include "platform/umlmm/queries.h"

#include "platform/umlmm/reference_sequence.h"
#include "platform/umlmm/semantics.h"

namespace umlmm::queries {

using namespace impl;

namespace {

Node& nodeOf(const TQV::ImmutableClassObject& element) {
    return Node::of(element.intf());
}

template <class List, class Result, class... Arguments>
Result listOf(const std::vector<TQV::Generic::Ref>& values, TQV::Deviant deviant,
              Arguments... arguments) {
    auto* list = new List(arguments...);
    Result result(list, deviant);
    list->assign(values);
    return result;
}

/// The elements that a query of `self` has found, as whichever handle the query declares.
class Found {
public:
    Found(const TQV::ImmutableClassObject& self, Nodes nodes)
        : self_(self), nodes_(std::move(nodes)) {}

    // The return type of the query selects Element, so a query can return a Found without naming
    // the list type. The object holds self by reference and must therefore be converted within the
    // query that made it.
    template <class Element>
    operator Many<Element>() const {
        return listOf<TQV::ObjectList, Many<Element>>(boxes(), self_.deviant());
    }

private:
    std::vector<TQV::Generic::Ref> boxes() const {
        // This also checks self when there is nothing to box, so a query with an empty result
        // still raises for a destroyed element.
        const Node& origin = nodeOf(self_);
        std::vector<TQV::Generic::Ref> boxes;
        boxes.reserve(nodes_.size());
        for (Node* node : nodes_) {
            // Elements may come from another model than self, so the deviant is worked out for
            // each one, while the list as a whole takes that of self.
            boxes.push_back(TQV::Generic::makeValueRef(
                TQV::Object(node, origin.deviantOf(*node, self_.deviant()))));
        }
        return boxes;
    }

    const TQV::ImmutableClassObject& self_;
    Nodes nodes_;
};

template <class Element>
Element found(const TQV::ImmutableClassObject& self, Node* node) {
    // A null node gives a null handle, which still carries the deviant of self.
    return {node, node ? nodeOf(self).deviantOf(*node, self.deviant()) : self.deviant()};
}

/// The names of an element in a namespace, as members; none if it is unnamed.
Members namesIn(Node& space, Node& element) {
    Members names = namesOf(element, space);
    // Unnamed elements take no part in name clashes, so their entries are dropped before names are
    // compared or returned.
    std::erase_if(names, [](const Member& member) { return member.name.empty(); });
    return names;
}

template <class Bound>
Bound known(const std::optional<Bound>& bound, const char* which) {
    // An absent bound raises here, whereas propertiesAreConsistent takes the optional itself and
    // lets the comparison pass.
    if (!bound) {
        TQV::fail(std::string("The ") + which + " bound is not given by a fitting literal");
    }
    return *bound;
}

/// The cardinalities of a multiplicity. "*" is above every Integer.
struct Range {
    explicit Range(Node& element)
        : lower(known(lowerBoundOf(element), "lower").value()),
          upper(known(upperBoundOf(element), "upper").value()) {}

    // Both ends count as inside: 0..* includes 1..5 because 0 <= 1 and 5 <= *, but 1..5 does not
    // include 0..3 because 1 > 0.
    bool includes(const Range& other) const { return lower <= other.lower && other.upper <= upper; }

    std::int64_t lower;
    std::int64_t upper;
};

/// What has no type admits any.
bool typeConforms(Node* specific, Node* general) {
    Node* specificType = first(specific, "TypedElement.type");
    Node* generalType = first(general, "TypedElement.type");
    // The test is one-sided: an untyped general element accepts everything, but an untyped
    // specific one fails as soon as the general one has a type.
    return !generalType || (specificType && conforms(*specificType, *generalType));
}

/// A bound that is not given by a literal is not compared.
bool propertiesAreConsistent(Node& redefined, Node& redefining) {
    // A trait binds only if the redefined property has it: true must stay true, while false may
    // become true.
    const auto isKept = [&](PropertyId trait) {
        return !holds(redefined, trait, Boolean(true)) || holds(redefining, trait, Boolean(true));
    };
    const auto isAtMost = [](auto first, auto second) {
        return !first || !second || first <= second;
    };
    // The redefining range must lie within the redefined one. For a redefined 0..5, a redefining
    // 1..3 passes, since 0 <= 1 and 3 <= 5, but 1..6 fails on 6 <= 5.
    return typeConforms(&redefining, &redefined) &&
           isAtMost(lowerBoundOf(redefined), lowerBoundOf(redefining)) &&
           isAtMost(upperBoundOf(redefining), upperBoundOf(redefined)) &&
           isKept("Property.isDerived") && isKept("Property.isComposite");
}

TQV::Object literalValue(const ImmutableValueSpecification& self, PropertyId value,
                         const char* query) {
    Node& node = nodeOf(self);
    // The layout is asked first, so calling integerValue on a LiteralString raises a message that
    // names both the query and the metaclass.
    if (!node.layout().has(value)) {
        TQV::fail(std::string(query) + " is not defined for a " + node.metaclassName());
    }
    return valueOf(node, value);
}

std::optional<Integer> numberIn(const ImmutableOpaqueExpression& self) {
    // Only the first body is considered, and both a missing body and one that does not parse as an
    // integer end as an empty optional.
    const std::optional<String> body = firstBodyOf(nodeOf(self));
    return body ? parseInteger(body->utf8()) : std::nullopt;
}

} // namespace

// Elements and namespaces

Many<ImmutableElement> allOwnedElements(const ImmutableElement& self) {
    Nodes contents = all(&nodeOf(self), "Element.ownedElement");
    // The list is its own work queue, giving the contents level by level: if self owns A and B,
    // and A owns C, the result is A, B, C. An index is used because the insertion may move the
    // storage and would invalidate iterators. Self is not part of the result.
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const Nodes owned = all(contents[i], "Element.ownedElement");
        contents.insert(contents.end(), owned.begin(), owned.end());
    }
    return Found(self, std::move(contents));
}

Boolean mustBeOwned(const ImmutableElement& self) {
    // Subclasses of Package count too, so a Model or a Profile need not be owned either.
    return Boolean(!nodeOf(self).isA(Metaclass::Package));
}

Many<ImmutableNamespace> allNamespaces(const ImmutableNamedElement& self) {
    return Found(self, namespacesOf(nodeOf(self)));
}

Boolean isDistinguishableFrom(const ImmutableNamedElement& self, const ImmutableNamedElement& n,
                              const ImmutableNamespace& ns) {
    const Members names = namesIn(nodeOf(ns), nodeOf(self));
    const Members others = namesIn(nodeOf(ns), nodeOf(n));
    // An element cannot be told from itself as long as it has a name in the namespace, so that
    // case is decided by the names alone and not by collisions.
    return Boolean(self == n ? names.empty() : collisions(names, others).empty());
}

String separator(const ImmutableNamedElement& self) {
    // Called only for its check, so that a null or destroyed element raises although the answer is
    // constant.
    nodeOf(self);
    return String(nameSeparator);
}

Many<ImmutablePackage> allOwningPackages(const ImmutableNamedElement& self) {
    return Found(self, ofKind(namespacesOf(nodeOf(self)), Metaclass::Package));
}

Many<String> getNamesOfMember(const ImmutableNamespace& self,
                              const ImmutableNamedElement& element) {
    std::vector<TQV::Generic::Ref> names;
    for (const Member& member : namesIn(nodeOf(self), nodeOf(element))) {
        names.push_back(TQV::Generic::makeValueRef(String(member.name)));
    }
    return listOf<TQV::BoxedList, Many<String>>(names, self.deviant(),
                                                &TQV::Generic::manageBoxedValue<String>);
}

Boolean membersAreDistinguishable(const ImmutableNamespace& self) {
    const Members members = membersOf(nodeOf(self));
    return Boolean(collisions(members, members).empty());
}

Many<ImmutablePackageableElement> importMembers(const ImmutableNamespace& self,
                                                const ImmutablePackageableElement& imps) {
    Node& space = nodeOf(self);
    // A null element is accepted here and imports nothing, whereas nodeOf would raise for it.
    if (!imps) {
        return Found(self, {});
    }
    Node& element = nodeOf(imps);
    Members names = namesOf(element, space);
    if (names.empty()) { // As importing it from a package would name it.
        names.push_back({&element, textOf(element, "NamedElement.name"), true});
    }
    // The element is compared with owned members only. One clash among its names is enough to
    // leave it out entirely.
    const bool isHidden = !collisions(names, ownedMembersOf(space)).empty();
    return Found(self, isHidden ? Nodes() : Nodes{&element});
}

Many<ImmutablePackageableElement> excludeCollisions(const ImmutableNamespace& self,
                                                    const ImmutablePackageableElement& imps) {
    // It takes two to collide.
    return Found(self, imps ? Nodes{&nodeOf(imps)} : Nodes());
}

Many<ImmutablePackageableElement> visibleMembers(const ImmutablePackage& self) {
    return Found(self, elementsOf(visibleMembersOf(nodeOf(self))));
}

Boolean makesVisible(const ImmutablePackage& self, const ImmutableNamedElement& el) {
    Node& package = nodeOf(self);
    Node& element = nodeOf(el);
    // For an owned member its own visibility decides at once, and a private one is not looked up
    // among the imports.
    if (ownerThrough(element, "Namespace.ownedMember") == &package) {
        return Boolean(isPublic(element, "NamedElement.visibility"));
    }
    return Boolean(std::ranges::any_of(importedMembersOf(package), [&](const Member& member) {
        return member.element == &element && member.isPublic;
    }));
}

String getName(const ImmutableElementImport& self) {
    return String(importedName(nodeOf(self)));
}

// Multiplicities

Boolean isMultivalued(const ImmutableMultiplicityElement& self) {
    // The unlimited bound counts as more than 1, so 0..* is multivalued and 0..1 is not.
    return Boolean(upperBound(self).value() > 1);
}

Boolean includesCardinality(const ImmutableMultiplicityElement& self, Integer cardinality) {
    const Range range(nodeOf(self));
    return Boolean(range.lower <= cardinality.value() && cardinality.value() <= range.upper);
}

Boolean includesMultiplicity(const ImmutableMultiplicityElement& self,
                             const ImmutableMultiplicityElement& other) {
    return Boolean(Range(nodeOf(self)).includes(Range(nodeOf(other))));
}

Integer lowerBound(const ImmutableMultiplicityElement& self) {
    return known(lowerBoundOf(nodeOf(self)), "lower");
}

UnlimitedNatural upperBound(const ImmutableMultiplicityElement& self) {
    return known(upperBoundOf(nodeOf(self)), "upper");
}

Boolean compatibleWith(const ImmutableMultiplicityElement& self,
                       const ImmutableMultiplicityElement& other) {
    // The reverse of includesMultiplicity: here self must fit into other. A 1..1 element is
    // compatible with a 0..* one, but not the other way round.
    return Boolean(Range(nodeOf(other)).includes(Range(nodeOf(self))));
}

Boolean is(const ImmutableMultiplicityElement& self, Integer lower, Integer upper) {
    const Range range(nodeOf(self));
    // The upper argument is an Integer, so an unlimited upper bound matches no value that can be
    // passed.
    return Boolean(range.lower == lower.value() && range.upper == upper.value());
}

// Redefinition

Boolean isConsistentWith(const ImmutableRedefinableElement& self,
                         const ImmutableRedefinableElement& redefinee) {
    // Self is the element being redefined and the argument is the one that redefines it. Swapping
    // them would reverse both the type and the range tests.
    Node& redefined = nodeOf(self);
    Node& redefining = nodeOf(redefinee);
    if (redefined.isA(Metaclass::Property) && redefining.isA(Metaclass::Property)) {
        return Boolean(propertiesAreConsistent(redefined, redefining));
    }
    // Parameters are compared pairwise in order, with the redefining one as the specific side, and
    // their numbers must match. Any mix of kinds other than two properties or two operations is
    // inconsistent.
    return Boolean(redefined.isA(Metaclass::Operation) && redefining.isA(Metaclass::Operation) &&
                   std::ranges::equal(all(&redefining, "Operation.ownedParameter"),
                                      all(&redefined, "Operation.ownedParameter"), typeConforms));
}

Boolean isRedefinitionContextValid(const ImmutableRedefinableElement& self,
                                   const ImmutableRedefinableElement& redefined) {
    const Nodes contexts = all(&nodeOf(self), "RedefinableElement.redefinitionContext");
    const Nodes general = all(&nodeOf(redefined), "RedefinableElement.redefinitionContext");
    // One context of self with an ancestor among the contexts of the redefined element is enough.
    // If either side has no context, the answer is false.
    return Boolean(std::ranges::any_of(contexts, [&](Node* context) {
        return std::ranges::find_first_of(general, ancestorsOf(*context)) != general.end();
    }));
}

// Classifiers and features

Boolean conformsTo(const ImmutableType& self, const ImmutableType& other) {
    return Boolean(conforms(nodeOf(self), nodeOf(other)));
}

Boolean conformsToClassifier(const ImmutableClassifier& self, const ImmutableClassifier& other) {
    return Boolean(conforms(nodeOf(self), nodeOf(other)));
}

Many<ImmutableFeature> allFeatures(const ImmutableClassifier& self) {
    return Found(self, ofKind(all(&nodeOf(self), "Namespace.member"), Metaclass::Feature));
}

Many<ImmutableClassifier> parents(const ImmutableClassifier& self) {
    return Found(self, parentsOf(nodeOf(self)));
}

Many<ImmutableClassifier> allParents(const ImmutableClassifier& self) {
    return Found(self, ancestorsOf(nodeOf(self)));
}

Many<ImmutableNamedElement> inheritableMembers(const ImmutableClassifier& self,
                                               const ImmutableClassifier& c) {
    // The argument is checked but has no influence on the result, which depends on self alone.
    nodeOf(c);
    return Found(self, select(all(&nodeOf(self), "Namespace.member"), isInheritable));
}

Boolean hasVisibilityOf(const ImmutableClassifier& self, const ImmutableNamedElement& n) {
    Node& classifier = nodeOf(self);
    return Boolean(isInheritable(nodeOf(n)) || nodeOf(n).owner() == &classifier);
}

Many<ImmutableNamedElement> inherit(const ImmutableClassifier& self,
                                    const Many<ImmutableNamedElement>& inhs) {
    // The qualifier is needed because a plain call would find the query of the same name in this
    // namespace.
    return Found(self, impl::inherit(nodeOf(self), nodesIn(inhs)));
}

Boolean maySpecializeType(const ImmutableClassifier& self, const ImmutableClassifier& c) {
    // The metaclass of self must be that of c or derive from it. A Component may specialize a
    // Class, as its metaclass is a subclass of Class, but a Class may not specialize a Component.
    return Boolean(nodeOf(self).isA(nodeOf(c).layout().metaclass()));
}

Many<ImmutableType> subsettingContext(const ImmutableProperty& self) {
    Node& property = nodeOf(self);
    Nodes ends = all(first(&property, "Property.association"), "Association.memberEnd");
    // Without association ends the context is the classifier that features the property. Otherwise
    // it is made of the types at the other ends: with ends a of type A and b of type B, the
    // context of a is B.
    if (ends.empty()) {
        return Found(self, all(&property, "Feature.featuringClassifier"));
    }
    std::erase(ends, &property);
    return Found(self, all(ends, "TypedElement.type"));
}

Boolean isNavigable(const ImmutableProperty& self) {
    // An end counts as navigable if a classifier owns it as an attribute, or if the association
    // that owns it lists it among its navigable ends.
    Node& property = nodeOf(self);
    return Boolean(ownerThrough(property, "Classifier.attribute") ||
                   includes(all(property.owner(), "Association.navigableOwnedEnd"), &property));
}

Many<ImmutableParameter> returnResult(const ImmutableOperation& self) {
    return Found(self, returnParametersOf(&nodeOf(self)));
}

Many<ImmutableProperty> allConnections(const ImmutableAssociationClass& self) {
    Node& node = nodeOf(self);
    // The association class itself is put before its ancestors, so its own ends come along with
    // the inherited ones.
    return Found(self, all(unite({&node}, ancestorsOf(node)), "Association.memberEnd"));
}

// Value specifications

Boolean isComputable(const ImmutableValueSpecification& self) {
    // Every literal qualifies, LiteralNull included, but an OpaqueExpression does not, even if its
    // body is a number and isIntegral holds.
    return Boolean(nodeOf(self).isA(Metaclass::LiteralSpecification));
}

Boolean isNull(const ImmutableValueSpecification& self) {
    return Boolean(nodeOf(self).isA(Metaclass::LiteralNull));
}

Integer integerValue(const ImmutableValueSpecification& self) {
    return Integer(literalValue(self, "LiteralInteger.value", "integerValue"));
}

Boolean booleanValue(const ImmutableValueSpecification& self) {
    return Boolean(literalValue(self, "LiteralBoolean.value", "booleanValue"));
}

String stringValue(const ImmutableValueSpecification& self) {
    const TQV::Object text = literalValue(self, "LiteralString.value", "stringValue");
    // An unset value has no object to convert, so it yields a default String.
    return text ? String(text) : String();
}

UnlimitedNatural unlimitedValue(const ImmutableValueSpecification& self) {
    return UnlimitedNatural(literalValue(self, "LiteralUnlimitedNatural.value", "unlimitedValue"));
}

Boolean isIntegral(const ImmutableOpaqueExpression& self) {
    return Boolean(numberIn(self).has_value());
}

Integer value(const ImmutableOpaqueExpression& self) {
    const std::optional<Integer> number = numberIn(self);
    TQV::require(number.has_value(),
                 "value is not defined for an OpaqueExpression that is not integral");
    return *number;
}

Boolean isPositive(const ImmutableOpaqueExpression& self) {
    // An empty optional compares as less than any value, so a body that is no integer gives false
    // here and in isNonNegative, without raising as value does. A body of 0 is non-negative but
    // not positive.
    return Boolean(numberIn(self) > Integer(0));
}

Boolean isNonNegative(const ImmutableOpaqueExpression& self) {
    return Boolean(numberIn(self) >= Integer(0));
}

// Actions, components, profiles and use cases

ImmutableAssociation association(const ImmutableLinkAction& self) {
    // The first end of the first end data stands for the whole link, so the other ends are not
    // compared with it. If the chain breaks off, the handle returned is null.
    Node* end = first(first(&nodeOf(self), "LinkAction.endData"), "LinkEndData.end");
    return found<ImmutableAssociation>(self, first(end, "Property.association"));
}

Many<ImmutableInterface> realizedInterfaces(const ImmutableComponent& self,
                                            const ImmutableClassifier& classifier) {
    // The search starts from the classifier argument. The component only supplies the deviant of
    // the result and must itself be valid.
    return Found(self, interfacesOf({&nodeOf(classifier)}, Metaclass::Realization));
}

Many<ImmutableInterface> usedInterfaces(const ImmutableComponent& self,
                                        const ImmutableClassifier& classifier) {
    return Found(self, interfacesOf({&nodeOf(classifier)}, Metaclass::Usage));
}

ImmutableProperty metaclassEnd(const ImmutableExtension& self) {
    return found<ImmutableProperty>(self, metaclassEndOf(nodeOf(self)));
}

Many<ImmutableUseCase> allIncludedUseCases(const ImmutableUseCase& self) {
    return Found(self, closure(nodeOf(self), [](Node& useCase) {
                     // Each step goes from a use case through its Include relationships to the use
                     // cases they add, and closure repeats it on what it finds.
                     return all(all(&useCase, "UseCase.include"), "Include.addition");
                 }));
}

} // namespace umlmm::queries
