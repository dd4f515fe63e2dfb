// The derived properties, after UML 2.3.

#include "platform/umlmm/derivations.h"

#include "platform/umlmm/edit.h"
#include "platform/umlmm/semantics.h"

namespace umlmm::impl {
namespace {

using TQV::Object;

Nodes listOf(Node* node) {
    return node ? Nodes{node} : Nodes();
}

Nodes listOf(Nodes nodes) {
    return nodes;
}

/// Read-only references. `compute` answers one element, null, or many.
template <auto compute>
constexpr Derivation computed{
    .targets = [](Node& self, const Field&) { return listOf(compute(self)); }};

template <auto compute>
constexpr Derivation computedValue{
    .value = [](Node& self, const Field&) -> Object { return compute(self); }};

// Containment

/// The opposite of a union of composites. It also covers those that have no opposite of their own.
template <PropertyId property>
Node* ownerVia(Node& self) {
    return ownerThrough(self, property);
}

/// The targets of a stored field that are of the derived field's type.
template <PropertyId source>
constexpr Derivation filterOf{
    .targets = [](Node& self,
                  const Field& field) { return ofKind(all(&self, source), field.targetType); },
    .add = [](Edit& edit, Node& self, Node& target,
              Node* before) { edit.add(self, source, target, before); },
    .remove = [](Edit& edit, Node& self,
                 Node& target) { return edit.remove(self, source, target); },
    .moveToBack = [](Edit& edit, Node& self,
                     Node& target) { edit.moveToBack(self, self.layout().field(source), target); },
    .isLocal = true};

constexpr PropertyId packagedElement = "Package.packagedElement";

constexpr Derivation owningPackage{
    .targets = computed<ownerVia<packagedElement>>.targets,
    .add = [](Edit& edit, Node& self, Node& package,
              Node*) { edit.add(package, packagedElement, self); },
    .remove = [](Edit& edit, Node& self,
                 Node& package) { return edit.remove(package, packagedElement, self); }};

Node* nearestOwner(const Node& element, Metaclass kind) {
    Node* owner = element.owner();
    while (owner && !owner->isA(kind)) {
        owner = owner->owner();
    }
    return owner;
}

// Names

Object qualifiedName(Node& self) {
    Nodes path = namespacesOf(self);
    std::ranges::reverse(path);
    path.push_back(&self);
    std::u16string qualified;
    for (const Node* element : path) {
        const std::u16string_view name = textOf(*element, "NamedElement.name");
        if (name.empty()) {
            return {};
        }
        qualified.append(qualified.empty() ? u"" : nameSeparator).append(name);
    }
    return String(std::move(qualified));
}

Nodes importedMember(Node& self) {
    return elementsOf(importedMembersOf(self));
}

// Values that are kept as literals

/// Writes into the literal that `holder` has, if it is of the right kind, or else into a new one.
/// A null value takes the specification away.
void writeLiteral(Edit& edit, Node& self, PropertyId holder, Metaclass kind, const Object& value) {
    Node* literal = first(&self, holder);
    if (!value || !literal || !literal->isA(kind)) {
        literal = value ? &edit.create(kind, self.model()) : nullptr;
        edit.set(self, holder, literal);
    }
    if (literal) {
        edit.setValue(*literal, literal->layout().fieldNamed("value"), value);
    }
}

/// A bound that was never specified reads as its default; one that was unset reads as empty.
template <auto bound, PropertyId holder, Metaclass kind>
constexpr Derivation multiplicityBound{
    .value = [](Node& self, const Field& field) -> Object {
        const auto value = bound(self);
        const bool isUnset = self.wasUnset(field) && !first(&self, holder);
        return value && !isUnset ? Object(*value) : Object();
    },
    .setValue =
        [](Edit& edit, Node& self, const Field& field, const Object& value) {
            writeLiteral(edit, self, holder, kind, value);
            if (!value) {
                self.storeValue(field, nullptr);
            }
        }};

/// The text of a literal that has a value, or the first body of an opaque expression.
Object textOfSpecification(Node* specification) {
    if (specification && specification->isA(Metaclass::OpaqueExpression)) {
        const std::optional<String> body = firstBodyOf(*specification);
        return body ? Object(*body) : Object();
    }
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
constexpr Derivation defaultText{
    .value = [](Node& self, const Field&) { return textOfSpecification(first(&self, holder)); },
    .setValue =
        [](Edit& edit, Node& self, const Field&, const Object& value) {
            writeLiteral(edit, self, holder, Metaclass::LiteralString, value);
        }};

// Classifiers

Nodes generalizationsTo(Node& self, const Node* general) {
    return select(all(&self, "Classifier.generalization"), [&](Node& generalization) {
        return general && first(&generalization, "Generalization.general") == general;
    });
}

constexpr Derivation general{
    .targets = [](Node& self,
                  const Field& field) { return ofKind(parentsOf(self), field.targetType); },
    .add =
        [](Edit& edit, Node& self, Node& parent, Node* before) {
            if (generalizationsTo(self, &parent).empty()) {
                const Nodes following = generalizationsTo(self, before);
                Node& generalization = edit.create(Metaclass::Generalization, self.model());
                edit.set(generalization, "Generalization.general", &parent);
                edit.add(self, "Classifier.generalization", generalization,
                         following.empty() ? nullptr : following.front());
            }
        },
    .remove =
        [](Edit& edit, Node& self, Node& parent) {
            const Nodes generalizations = generalizationsTo(self, &parent);
            for (Node* generalization : generalizations) {
                edit.remove(self, "Classifier.generalization", *generalization);
            }
            return !generalizations.empty();
        },
    .moveToBack =
        [](Edit& edit, Node& self, Node& parent) {
            for (const Node* generalization : generalizationsTo(self, &parent)) {
                edit.moveToBack(self, self.layout().field("Classifier.generalization"),
                                *generalization);
            }
        }};

bool isComposite(Node& property) {
    return holds<AggregationKind>(property, "Property.aggregation", AggregationKind::Composite);
}

constexpr Derivation compositeAggregation{
    .value = [](Node& self, const Field&) -> Object { return Boolean(isComposite(self)); },
    .setValue =
        [](Edit& edit, Node& self, const Field&, const Object& value) {
            const bool wanted = value && Boolean(value).value();
            if (wanted != isComposite(self)) { // A shared aggregation is not composite, and stays.
                edit.setValue(
                    self, "Property.aggregation",
                    AggregationKind(wanted ? AggregationKind::Composite : AggregationKind::None));
            }
        }};

/// The other end of a binary association that owns neither of its ends.
Node* oppositeOf(Node& self) {
    Node* association = first(&self, "Property.association");
    const Nodes ends = all(association, "Association.memberEnd");
    if (ends.size() != 2 || first(association, "Association.ownedEnd")) {
        return nullptr;
    }
    return ends[ends[0] == &self ? 1 : 0];
}

/// Joins the two in the association that one of them has, or else in a new one.
void makeOpposite(Edit& edit, Node& self, Node& other, Node* /*before*/) {
    Node* association = first(&self, "Property.association");
    if (!association) {
        association = first(&other, "Property.association");
    }
    if (Node* displaced = oppositeOf(other)) {
        edit.remove(*first(&other, "Property.association"), "Association.memberEnd",
                    association == first(&other, "Property.association") ? *displaced : other);
    }
    if (!association) {
        association = &edit.create(Metaclass::Association, self.model());
    }
    const bool isTakenFromOwner = first(&other, "Property.owningAssociation") != nullptr;
    edit.add(*association, "Association.memberEnd", self);
    edit.add(*association, "Association.memberEnd", other);
    TQV::require(!isTakenFromOwner && oppositeOf(self) == &other,
                 "Property.opposite needs two properties that can be the only ends of an "
                 "association which owns neither");
}

constexpr Derivation oppositeEnd{.targets = computed<oppositeOf>.targets,
                                 .add = makeOpposite,
                                 .remove = [](Edit& edit, Node& self, Node& other) {
                                     return edit.remove(*first(&self, "Property.association"),
                                                        "Association.memberEnd", other);
                                 }};

Nodes endType(Node& self) {
    return all(all(&self, "Association.memberEnd"), "TypedElement.type");
}

// What an operation takes from its return parameter

Node* resultOf(Node* behaviorOrOperation) {
    const Nodes results = returnParametersOf(behaviorOrOperation);
    return results.empty() ? nullptr : results.front();
}

Node& makeResult(Edit& edit, Node& operation) {
    if (Node* result = resultOf(&operation)) {
        return *result;
    }
    Node& result = edit.create(Metaclass::Parameter, operation.model());
    edit.setValue(result, "Parameter.direction",
                  ParameterDirectionKind(ParameterDirectionKind::Return));
    edit.add(operation, "Operation.ownedParameter", result);
    return result;
}

/// Without a return parameter it reads as a parameter's default. Writing another value adds one.
template <PropertyId property>
Object resultValue(Node& self, const Field& /*field*/) {
    Node* result = resultOf(&self);
    return result ? valueOf(*result, property)
                  : Layout::of(Metaclass::Parameter).field(property).initially;
}

template <PropertyId property>
constexpr Derivation ofResult{
    .value = resultValue<property>,
    .setValue = [](Edit& edit, Node& self, const Field& field, const Object& value) {
        if (value != resultValue<property>(self, field)) {
            edit.setValue(makeResult(edit, self), property, value);
        }
    }};

constexpr Derivation resultType{
    .targets = [](Node& self, const Field&) { return all(resultOf(&self), "TypedElement.type"); },
    .add = [](Edit& edit, Node& self, Node& type,
              Node*) { edit.set(makeResult(edit, self), "TypedElement.type", &type); },
    .remove = [](Edit& edit, Node& self,
                 Node& type) { return edit.remove(*resultOf(&self), "TypedElement.type", type); }};

// Behaviors and interactions

Node* expressionResult(Node& self) {
    return resultOf(first(&self, "OpaqueExpression.behavior"));
}

Node* behaviorContext(Node& self) {
    return nearestOwner(self, Metaclass::BehavioredClassifier);
}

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
    const auto position = static_cast<std::size_t>(std::ranges::find(ends, &self) - ends.begin());
    return position < defining.size() ? defining[position] : nullptr;
}

Nodes withAncestors(const Nodes& classifiers) {
    Nodes family = classifiers;
    for (Node* classifier : classifiers) {
        family = unite(std::move(family), ancestorsOf(*classifier));
    }
    return family;
}

template <bool provided>
Nodes portInterfaces(Node& self) {
    Nodes type = all(&self, "TypedElement.type");
    if (provided == holds(self, "Port.isConjugated", Boolean(true))) {
        return interfacesOf(withAncestors(type), Metaclass::Usage);
    }
    const bool isInterface = !type.empty() && type.front()->isA(Metaclass::Interface);
    return isInterface ? type : interfacesOf(withAncestors(type), Metaclass::Realization);
}

template <bool provided>
Nodes componentInterfaces(Node& self) {
    const Nodes family = withAncestors({&self});
    const Nodes realizing =
        all(all(family, "Component.realization"), "ComponentRealization.realizingClassifier");
    Nodes interfaces = interfacesOf(unite(family, withAncestors(realizing)),
                                    provided ? Metaclass::Realization : Metaclass::Usage);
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
    return select(ofKind(associations, Metaclass::Extension),
                  [&](Node& extension) { return extendedMetaclass(extension) == &self; });
}

Boolean isRequired(Node& self) {
    Node* end = first(&self, "Extension.ownedEnd");
    return Boolean(end && lowerBoundOf(*end) == Integer(1));
}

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

// A redefining property shares the entry of the one that it redefines.
constexpr std::array entries{
    Entry{"Element.owner", computed<ownerVia<ownedElement>>},
    Entry{"NamedElement.namespace", computed<ownerVia<ownedMember>>},
    Entry{"NamedElement.qualifiedName", computedValue<qualifiedName>},
    Entry{"Namespace.importedMember", computed<importedMember>},
    Entry{"Package.ownedType", filterOf<packagedElement>},
    Entry{"Package.nestedPackage", filterOf<packagedElement>},
    Entry{"Package.nestingPackage", owningPackage},
    Entry{"Type.package", owningPackage},
    Entry{lower, multiplicityBound<lowerBoundOf, lowerValue, Metaclass::LiteralInteger>},
    Entry{upper, multiplicityBound<upperBoundOf, upperValue, Metaclass::LiteralUnlimitedNatural>},
    Entry{"Classifier.inheritedMember", computed<inheritedMembersOf>},
    Entry{"Classifier.general", general},
    Entry{"Class.extension", computed<extensions>},
    Entry{"Feature.featuringClassifier", computed<ownerVia<feature>>},
    Entry{"Property.default", defaultText<propertyDefault>},
    Entry{"Property.isComposite", compositeAggregation},
    Entry{"Property.opposite", oppositeEnd},
    Entry{"Operation.isOrdered", ofResult<isOrdered>},
    Entry{"Operation.isUnique", ofResult<isUnique>},
    Entry{"Operation.lower", ofResult<lower>},
    Entry{"Operation.upper", ofResult<upper>},
    Entry{"Operation.type", resultType},
    Entry{"Parameter.default", defaultText<parameterDefault>},
    Entry{"Association.endType", computed<endType>},
    Entry{"OpaqueExpression.result", computed<expressionResult>},
    Entry{"Behavior.context", computed<behaviorContext>},
    Entry{"Action.context", computed<actionContext>},
    Entry{"Message.messageKind", computedValue<messageKind>},
    Entry{"Message.signature", computed<signature>},
    Entry{"StructuredClassifier.part", computed<part>},
    Entry{"EncapsulatedClassifier.ownedPort", filterOf<ownedAttribute>},
    Entry{"ConnectorEnd.definingEnd", computed<definingEnd>},
    Entry{"Port.provided", computed<portInterfaces<true>>},
    Entry{"Port.required", computed<portInterfaces<false>>},
    Entry{"Component.provided", computed<componentInterfaces<true>>},
    Entry{"Component.required", computed<componentInterfaces<false>>},
    Entry{"Extension.isRequired", computedValue<isRequired>},
    Entry{"Extension.metaclass", computed<extendedMetaclass>},
    Entry{"Profile.ownedStereotype", filterOf<packagedElement>},
};

} // namespace

const Derivation* derivationOf(PropertyId property) {
    const auto* entry = std::ranges::find(entries, property, &Entry::property);
    return entry == entries.end() ? nullptr : &entry->derivation;
}

} // namespace umlmm::impl
