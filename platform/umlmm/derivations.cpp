// The derived properties, after UML 2.3.

#include "platform/umlmm/derivations.h"

#include "platform/umlmm/edit.h"
#include "platform/umlmm/semantics.h"

namespace umlmm::impl {
namespace {

using TQV::Object;

// The two overloads let Computed wrap functions that answer one element as well as those that
// answer many. A null element becomes an empty list, so a missing owner or context reads as no
// target.
Nodes listOf(Node* node) {
    return node ? Nodes{node} : Nodes();
}

Nodes listOf(Nodes nodes) {
    return nodes;
}

// Each kind of derivation is a struct whose static members are named like those of Derivation.

/// Read-only references. `compute` answers one element, null, or many.
template <auto compute>
struct Computed {
    static Nodes targets(Node& self, const Field& /*field*/) { return listOf(compute(self)); }
};

// The result of `compute` converts to an object on return, so one wrapper serves functions that
// answer an object, a Boolean or a MessageKind.
template <auto compute>
struct ComputedValue {
    static Object value(Node& self, const Field& /*field*/) { return compute(self); }
};

// Containment

/// The opposite of a union of composites. It also covers those that have no opposite of their own.
template <PropertyId property>
Node* ownerVia(Node& self) {
    return ownerThrough(self, property);
}

/// The targets of a stored field that are of the derived field's type.
template <PropertyId source>
struct FilterOf {
    static constexpr bool isLocal = true;

    // Several derived fields share one source, and `field.targetType` tells them apart:
    // Package.ownedType, Package.nestedPackage and Profile.ownedStereotype filter the same list.
    static Nodes targets(Node& self, const Field& field) {
        return ofKind(all(&self, source), field.targetType);
    }
    // Edit::add checks the target against the derived field's type before it calls this, so what
    // enters the source also shows in the filtered view. If the source does not hold `before`, the
    // target goes last.
    static void add(Edit& edit, Node& self, Node& target, Node* before) {
        edit.add(self, source, target, before);
    }
    static bool remove(Edit& edit, Node& self, Node& target) {
        return edit.remove(self, source, target);
    }
    // The target moves past elements of other types in the source too. Edit::assign does this for
    // the wanted targets in turn, which leaves them in the wanted order among themselves.
    static void moveToBack(Edit& edit, Node& self, Node& target) {
        edit.moveToBack(self, self.layout().field(source), target);
    }
};

constexpr PropertyId packagedElement = "Package.packagedElement";

// Written from the package's side, so that the containment rules of Edit apply there: the element
// leaves its former owner and comes last in the new package. `before` has no use here and is
// ignored.
struct OwningPackage : Computed<ownerVia<packagedElement>> {
    static void add(Edit& edit, Node& self, Node& package, Node* /*before*/) {
        edit.add(package, packagedElement, self);
    }
    static bool remove(Edit& edit, Node& self, Node& package) {
        return edit.remove(package, packagedElement, self);
    }
};

// The search starts at the owner, so an element that is itself of the kind is not its own answer.
// Null means that the chain of owners ended without a match.
Node* nearestOwner(const Node& element, Metaclass kind) {
    Node* owner = element.owner();
    while (owner && !owner->isA(kind)) {
        owner = owner->owner();
    }
    return owner;
}

// Names

Object qualifiedName(Node& self) {
    // The innermost namespace comes first here, hence the reversal. For a class C in package B in
    // package A, the path turns from B, A into A, B and then ends with C.
    Nodes path = namespacesOf(self);
    std::ranges::reverse(path);
    path.push_back(&self);
    std::u16string qualified;
    for (const Node* element : path) {
        const std::u16string_view name = textOf(*element, "NamedElement.name");
        // One unnamed element on the path leaves the whole qualified name unset, rather than
        // giving a name with a gap.
        if (name.empty()) {
            return {};
        }
        // Empty names have returned by now, so `qualified` is empty in the first round alone, and
        // no separator precedes the first name.
        qualified.append(qualified.empty() ? u"" : nameSeparator).append(name);
    }
    return String::objectOf(qualified);
}

Nodes importedMember(Node& self) {
    return elementsOf(importedMembersOf(self));
}

// Values that are kept as literals

/// Writes into the literal that `holder` has, if it is of the right kind, or else into a new one.
/// A null value takes the specification away.
void writeLiteral(Edit& edit, Node& self, PropertyId holder, Metaclass kind, const Object& value) {
    Node* literal = first(&self, holder);
    // A literal of the fitting kind is kept and rewritten. With another kind, such as an opaque
    // expression, Edit::set lets go of the old specification and links the new literal in its
    // place.
    if (!value || !literal || !literal->isA(kind)) {
        literal = value ? &edit.create(kind, self.model()) : nullptr;
        edit.set(self, holder, literal);
    }
    // The value comes last because Edit::setValue cannot be undone; by now the steps that may be
    // refused are behind.
    if (literal) {
        edit.setValue(*literal, literal->layout().fieldNamed("value"), value);
    }
}

/// The bound that the queries answer, so that it follows from the model alone: empty where no
/// fitting literal gives it. Unsetting it removes the specification, which leaves the default.
template <auto bound, PropertyId holder, Metaclass kind>
struct MultiplicityBound {
    static Object value(Node& self, const Field& /*field*/) {
        const auto number = bound(self);
        // An empty optional becomes an empty object, which is distinct from a bound of zero.
        return number ? Object(*number) : Object();
    }

    static void setValue(Edit& edit, Node& self, const Field& /*field*/, const Object& number) {
        writeLiteral(edit, self, holder, kind, number);
    }
};

/// The text of a literal that has a value, or the first body of an opaque expression.
Object textOfSpecification(Node* specification) {
    if (specification && specification->isA(Metaclass::OpaqueExpression)) {
        const std::optional<String> body = firstBodyOf(*specification);
        return body ? Object(*body) : Object();
    }
    // LiteralNull is a literal too, but it has no value to format, so it reads as unset before the
    // field is looked up.
    if (!specification || !specification->isA(Metaclass::LiteralSpecification) ||
        specification->isA(Metaclass::LiteralNull)) {
        return {};
    }
    const Field& field = specification->layout().fieldNamed("value");
    const TQV::NSInterface::DataTypeIntf& type = *field.valueType->dataType;
    const Object value = valueOf(*specification, field);
    return value ? Object(String(type.format(TQV::ValueObject::of(value, type)))) : Object();
}

template <PropertyId holder>
struct DefaultText {
    static Object value(Node& self, const Field& /*field*/) {
        return textOfSpecification(first(&self, holder));
    }
    // The text goes into a LiteralString whatever was there before: a default held by a
    // LiteralInteger is replaced, an existing LiteralString is rewritten, and a null text removes
    // the default.
    static void setValue(Edit& edit, Node& self, const Field& /*field*/, const Object& text) {
        writeLiteral(edit, self, holder, Metaclass::LiteralString, text);
    }
};

// Classifiers

Nodes generalizationsTo(Node& self, const Node* general) {
    return select(all(&self, "Classifier.generalization"), [&](Node& generalization) {
        // Without the test for null, generalizations that have no general yet would match a null
        // argument. General::add relies on the empty answer when it has no `before`.
        return general && first(&generalization, "Generalization.general") == general;
    });
}

// A parent is not linked directly: the classifier owns a Generalization that names it. Writing
// therefore creates, removes or reorders generalizations, and the parents follow.
struct General {
    static Nodes targets(Node& self, const Field& field) {
        return ofKind(parentsOf(self), field.targetType);
    }

    static void add(Edit& edit, Node& self, Node& parent, Node* before) {
        // A parent that is already there gets no second generalization, in keeping with the rule
        // that a field holds a target once.
        if (generalizationsTo(self, &parent).empty()) {
            // `before` is a parent, but the order is that of the generalizations, so it is
            // translated into the first generalization that names it. If there is none, the new
            // one goes last.
            const Nodes following = generalizationsTo(self, before);
            Node& generalization = edit.create(Metaclass::Generalization, self.model());
            edit.set(generalization, "Generalization.general", &parent);
            edit.add(self, "Classifier.generalization", generalization,
                     following.empty() ? nullptr : following.front());
        }
    }

    static bool remove(Edit& edit, Node& self, Node& parent) {
        // Several generalizations may name the same parent, and one left behind would keep it in
        // the field. They are gathered beforehand because the removals change the field they are
        // read from.
        const Nodes generalizations = generalizationsTo(self, &parent);
        for (Node* generalization : generalizations) {
            edit.remove(self, "Classifier.generalization", *generalization);
        }
        return !generalizations.empty();
    }

    // Generalizations to the same parent keep their relative order. With P1, Q, P2, where P1 and
    // P2 name the parent, moving P1 and then P2 gives Q, P1, P2.
    static void moveToBack(Edit& edit, Node& self, Node& parent) {
        for (const Node* generalization : generalizationsTo(self, &parent)) {
            edit.moveToBack(self, self.layout().field("Classifier.generalization"),
                            *generalization);
        }
    }
};

bool isComposite(Node& property) {
    return holds<AggregationKind>(property, "Property.aggregation", AggregationKind::Composite);
}

struct CompositeAggregation {
    static Object value(Node& self, const Field& /*field*/) { return Boolean(isComposite(self)); }

    static void setValue(Edit& edit, Node& self, const Field& /*field*/, const Object& truth) {
        // A null value counts as false, so unsetting turns a composite aggregation into none.
        const bool wanted = truth && Boolean(truth).value();
        if (wanted != isComposite(self)) { // A shared aggregation is not composite, and stays.
            const AggregationKind kind =
                wanted ? AggregationKind::Composite : AggregationKind::None;
            edit.setValue(self, "Property.aggregation", kind);
        }
    }
};

/// The other end of a binary association that owns neither of its ends.
Node* oppositeOf(Node& self) {
    Node* association = first(&self, "Property.association");
    const Nodes ends = all(association, "Association.memberEnd");
    if (ends.size() != 2 || first(association, "Association.ownedEnd")) {
        return nullptr;
    }
    // With exactly two ends, the answer is index 1 if self is at 0, and index 0 otherwise.
    return ends[ends[0] == &self ? 1 : 0];
}

/// Joins the two in the association that one of them has, or else in a new one.
void makeOpposite(Edit& edit, Node& self, Node& other, Node* /*before*/) {
    Node* association = first(&self, "Property.association");
    if (!association) {
        association = first(&other, "Property.association");
    }
    // If `other` has a partner, that pair must be split, or the association would get a third end.
    // When the association in use belongs to `other`, its partner leaves. When it is the one of
    // self, `other` leaves its old association instead.
    if (Node* displaced = oppositeOf(other)) {
        edit.remove(*first(&other, "Property.association"), "Association.memberEnd",
                    association == first(&other, "Property.association") ? *displaced : other);
    }
    if (!association) {
        association = &edit.create(Metaclass::Association, self.model());
    }
    // This is read before the ends are added, since adding may itself end that ownership and hide
    // it from the check below.
    const bool isTakenFromOwner = first(&other, "Property.owningAssociation") != nullptr;
    // Adding an end that is already a member does nothing, so both calls can be made whether the
    // association is new or reused. In a new one self comes first.
    edit.add(*association, "Association.memberEnd", self);
    edit.add(*association, "Association.memberEnd", other);
    // The check looks at the finished result, because ends that were there before count as well.
    // If self already had a partner, `other` becomes the third end, oppositeOf answers null, and
    // the failure leaves the uncommitted edit to be undone.
    TQV::require(!isTakenFromOwner && oppositeOf(self) == &other,
                 "Property.opposite needs two properties that can be the only ends of an "
                 "association which owns neither");
}

struct OppositeEnd : Computed<oppositeOf> {
    static constexpr auto add = makeOpposite;

    static bool remove(Edit& edit, Node& self, Node& other) {
        // The other end leaves while self stays a member. When Edit::set changes the opposite,
        // makeOpposite thus finds the association of self and reuses it for the next partner.
        return edit.remove(*first(&self, "Property.association"), "Association.memberEnd", other);
    }
};

Nodes endType(Node& self) {
    return all(all(&self, "Association.memberEnd"), "TypedElement.type");
}

// What an operation takes from its return parameter

Node* resultOf(Node* behaviorOrOperation) {
    // If there are several return parameters, the first one counts, for reading and writing alike.
    const Nodes results = returnParametersOf(behaviorOrOperation);
    return results.empty() ? nullptr : results.front();
}

Node& makeResult(Edit& edit, Node& operation) {
    if (Node* result = resultOf(&operation)) {
        return *result;
    }
    Node& result = edit.create(Metaclass::Parameter, operation.model());
    // Setting a value before the link step is allowed here because the parameter was created by
    // this same edit, so undoing evicts it as a whole.
    edit.setValue(result, "Parameter.direction",
                  ParameterDirectionKind(ParameterDirectionKind::Return));
    edit.add(operation, "Operation.ownedParameter", result);
    return result;
}

/// Without a return parameter a flag reads as its default, and a bound as empty. Writing another
/// value adds one.
template <PropertyId property>
struct ResultValue {
    static Object value(Node& self, const Field& /*field*/) {
        Node* result = resultOf(&self);
        return result ? valueOf(*result, property)
                      : Layout::of(Metaclass::Parameter).field(property).initially;
    }

    static void setValue(Edit& edit, Node& self, const Field& field, const Object& wanted) {
        // Comparing first avoids a return parameter that says nothing new: without one, writing
        // the default of Operation.isOrdered changes nothing. If one exists, the value is written
        // without comparing.
        if (resultOf(&self) || wanted != value(self, field)) {
            edit.setValue(makeResult(edit, self), property, wanted);
        }
    }
};

struct ResultType {
    static Nodes targets(Node& self, const Field& /*field*/) {
        return all(resultOf(&self), "TypedElement.type");
    }
    static void add(Edit& edit, Node& self, Node& type, Node* /*before*/) {
        edit.set(makeResult(edit, self), "TypedElement.type", &type);
    }
    // The parameter stays and loses just its type, so the flags and bounds read from it are kept.
    static bool remove(Edit& edit, Node& self, Node& type) {
        return edit.remove(*resultOf(&self), "TypedElement.type", type);
    }
};

// Behaviors and interactions

Node* expressionResult(Node& self) {
    return resultOf(first(&self, "OpaqueExpression.behavior"));
}

Node* behaviorContext(Node& self) {
    return nearestOwner(self, Metaclass::BehavioredClassifier);
}

// This takes two searches: up to the nearest owning behavior, then from the owner of that behavior
// to its context. An action outside a behavior has none.
Node* actionContext(Node& self) {
    Node* behavior = nearestOwner(self, Metaclass::Behavior);
    return behavior ? behaviorContext(*behavior) : nullptr;
}

MessageKind messageKind(Node& self) {
    if (first(&self, "Message.sendEvent")) {
        return first(&self, "Message.receiveEvent") ? MessageKind::Complete : MessageKind::Lost;
    }
    return first(&self, "Message.receiveEvent") ? MessageKind::Found : MessageKind::Unknown;
}

/// The operation or signal of the event at either end.
Node* signature(Node& self) {
    constexpr std::array<PropertyId, 6> subjects{
        "SendOperationEvent.operation", "ReceiveOperationEvent.operation", "CallEvent.operation",
        "SendSignalEvent.signal",       "ReceiveSignalEvent.signal",       "SignalEvent.signal"};
    // The sending end is tried first, so its operation or signal wins if the two ends differ.
    for (Node* end : {first(&self, "Message.sendEvent"), first(&self, "Message.receiveEvent")}) {
        for (const PropertyId subject : subjects) {
            if (Node* found = first(first(end, "OccurrenceSpecification.event"), subject)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Structure and components

Nodes part(Node& self) {
    return select(all(&self, "StructuredClassifier.ownedAttribute"), isComposite);
}

/// The end of the connector's association that is in the same position.
Node* definingEnd(Node& self) {
    const Nodes ends = all(self.owner(), "Connector.end");
    const Nodes defining = all(first(self.owner(), "Connector.type"), "Association.memberEnd");
    // An end that is not found gets the position past the last. The comparison below also covers a
    // connector without a type: the second end has position 1, and with no defining ends 1 < 0 is
    // false, so the answer is null.
    const auto position = static_cast<std::size_t>(std::ranges::find(ends, &self) - ends.begin());
    return position < defining.size() ? defining[position] : nullptr;
}

Nodes withAncestors(const Nodes& classifiers) {
    Nodes family = classifiers;
    // The loop runs over the argument and not over `family`, which is replaced in each round.
    for (Node* classifier : classifiers) {
        family = unite(std::move(family), ancestorsOf(*classifier));
    }
    return family;
}

template <bool provided>
Nodes portInterfaces(Node& self) {
    Nodes type = all(&self, "TypedElement.type");
    // Conjugation swaps the two sides. Provided on a plain port compares true with false and goes
    // on to the realized interfaces; provided on a conjugated port, or required on a plain one,
    // compares equal and takes the used ones.
    if (provided == holds(self, "Port.isConjugated", Boolean(true))) {
        return interfacesOf(withAncestors(type), Metaclass::Usage);
    }
    // A port typed by an interface offers that interface itself, without looking for realizations.
    const bool isInterface = !type.empty() && type.front()->isA(Metaclass::Interface);
    return isInterface ? type : interfacesOf(withAncestors(type), Metaclass::Realization);
}

template <bool provided>
Nodes componentInterfaces(Node& self) {
    // Ancestors are included from the start, so inherited realizations, usages and ports count as
    // the component's own.
    const Nodes family = withAncestors({&self});
    const Nodes realizing =
        all(all(family, "Component.realization"), "ComponentRealization.realizingClassifier");
    Nodes interfaces = interfacesOf(unite(family, withAncestors(realizing)),
                                    provided ? Metaclass::Realization : Metaclass::Usage);
    // A public port adds what it provides or requires by its own type and conjugation, so a
    // conjugated port contributes its used interfaces to the provided side.
    for (Node* port : all(family, "EncapsulatedClassifier.ownedPort")) {
        if (isPublic(*port, "NamedElement.visibility")) {
            interfaces = unite(std::move(interfaces), portInterfaces<provided>(*port));
        }
    }
    return interfaces;
}

// Profiles

Node* extendedMetaclass(Node& self) {
    Node* type = first(metaclassEndOf(self), "TypedElement.type");
    return type && type->isA(Metaclass::Class) ? type : nullptr;
}

Nodes extensions(Node& self) {
    const Nodes associations = all(referrers(self, "TypedElement.type"), "Property.association");
    // The class may be the type of either end of an extension, so being referred to is not enough:
    // the extension must name it as the extended metaclass.
    return select(ofKind(associations, Metaclass::Extension),
                  [&](Node& extension) { return extendedMetaclass(extension) == &self; });
}

Boolean isRequired(Node& self) {
    Node* end = first(&self, "Extension.ownedEnd");
    // An end without a known lower bound compares unequal to 1, so the extension is not required.
    return Boolean(end && lowerBoundOf(*end) == Integer(1));
}

// These names serve as template arguments in the table below.
constexpr PropertyId ownedElement = "Element.ownedElement";
constexpr PropertyId ownedMember = "Namespace.ownedMember";
constexpr PropertyId feature = "Classifier.feature";
constexpr PropertyId ownedAttribute = "StructuredClassifier.ownedAttribute";
constexpr PropertyId isOrdered = "MultiplicityElement.isOrdered";
constexpr PropertyId isUnique = "MultiplicityElement.isUnique";
constexpr PropertyId lower = "MultiplicityElement.lower";
constexpr PropertyId upper = "MultiplicityElement.upper";
constexpr PropertyId lowerValue = "MultiplicityElement.lowerValue";
constexpr PropertyId upperValue = "MultiplicityElement.upperValue";
constexpr PropertyId propertyDefault = "Property.defaultValue";
constexpr PropertyId parameterDefault = "Parameter.defaultValue";

struct Entry {
    PropertyId property;
    Derivation derivation;
};

// Copies the members that `Kind` has, inherited ones included, and leaves the rest null or false.
// Edit calls `add`, `remove` and `setValue` without testing for null, so a kind that lacks them
// suits read-only properties.
template <class Kind>
constexpr Entry entry(PropertyId property) {
    Derivation derivation;
#define UMLMM_TAKE(member)                      \
    if constexpr (requires { Kind::member; }) { \
        derivation.member = Kind::member;       \
    }
    // A new member of Derivation must be listed here as well, or it silently keeps its default.
    UMLMM_TAKE(value)
    UMLMM_TAKE(setValue)
    UMLMM_TAKE(targets)
    UMLMM_TAKE(add)
    UMLMM_TAKE(remove)
    UMLMM_TAKE(moveToBack)
    UMLMM_TAKE(isLocal)
    return {property, derivation};
}

// A redefining property shares the entry of the one that it redefines.
constexpr std::array entries{
    entry<Computed<ownerVia<ownedElement>>>("Element.owner"),
    entry<Computed<ownerVia<ownedMember>>>("NamedElement.namespace"),
    entry<ComputedValue<qualifiedName>>("NamedElement.qualifiedName"),
    entry<Computed<importedMember>>("Namespace.importedMember"),
    entry<FilterOf<packagedElement>>("Package.ownedType"),
    entry<FilterOf<packagedElement>>("Package.nestedPackage"),
    entry<OwningPackage>("Package.nestingPackage"),
    entry<OwningPackage>("Type.package"),
    entry<MultiplicityBound<lowerBoundOf, lowerValue, Metaclass::LiteralInteger>>(lower),
    entry<MultiplicityBound<upperBoundOf, upperValue, Metaclass::LiteralUnlimitedNatural>>(upper),
    entry<Computed<inheritedMembersOf>>("Classifier.inheritedMember"),
    entry<General>("Classifier.general"),
    entry<Computed<extensions>>("Class.extension"),
    entry<Computed<ownerVia<feature>>>("Feature.featuringClassifier"),
    entry<DefaultText<propertyDefault>>("Property.default"),
    entry<CompositeAggregation>("Property.isComposite"),
    entry<OppositeEnd>("Property.opposite"),
    entry<ResultValue<isOrdered>>("Operation.isOrdered"),
    entry<ResultValue<isUnique>>("Operation.isUnique"),
    entry<ResultValue<lower>>("Operation.lower"),
    entry<ResultValue<upper>>("Operation.upper"),
    entry<ResultType>("Operation.type"),
    entry<DefaultText<parameterDefault>>("Parameter.default"),
    entry<Computed<endType>>("Association.endType"),
    entry<Computed<expressionResult>>("OpaqueExpression.result"),
    entry<Computed<behaviorContext>>("Behavior.context"),
    entry<Computed<actionContext>>("Action.context"),
    entry<ComputedValue<messageKind>>("Message.messageKind"),
    entry<Computed<signature>>("Message.signature"),
    entry<Computed<part>>("StructuredClassifier.part"),
    entry<FilterOf<ownedAttribute>>("EncapsulatedClassifier.ownedPort"),
    entry<Computed<definingEnd>>("ConnectorEnd.definingEnd"),
    entry<Computed<portInterfaces<true>>>("Port.provided"),
    entry<Computed<portInterfaces<false>>>("Port.required"),
    entry<Computed<componentInterfaces<true>>>("Component.provided"),
    entry<Computed<componentInterfaces<false>>>("Component.required"),
    entry<ComputedValue<isRequired>>("Extension.isRequired"),
    entry<Computed<extendedMetaclass>>("Extension.metaclass"),
    entry<FilterOf<packagedElement>>("Profile.ownedStereotype"),
};

} // namespace

// The table has static storage, so the pointer stays valid for the whole run and can be kept.
const Derivation* derivationOf(PropertyId property) {
    const auto* found = std::ranges::find(entries, property, &Entry::property);
    return found == entries.end() ? nullptr : &found->derivation;
}

} // namespace umlmm::impl
