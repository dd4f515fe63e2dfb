// The start-up of the package: the one place that names every type.

#include "bindings/pattern/registration.h"
#include "factory/registration.h"
#include "runtime/entry.h"
#include "runtime/invoker.h"
#include "values/registration.h"

namespace umlmm::hb {
namespace {

// The fold over the comma operator runs strictly from left to right, so the calls happen in the
// order of the template arguments: Factory first, ExtensionPoint last. A call must finish before
// the next one starts, and an exception in one keeps the later ones from running.
template <class... Types>
void registerInOrder(xobj::ZAZPackage* package) {
    (registerClassInfos<Types>(package), ...);
}

} // namespace

// Runs when the host initialises the package: umlmmPackageWrapper::initializePackage stores the
// pointer and then passes it here. The classes come first, then the string data types, and last
// the one package function. A type that is missing from the list is not registered by this
// function, so a new type needs an entry here as well as a registerClassInfos that accepts it.
// Changing the position of an entry changes the order in which the registrations run.
void umlmmStaticInitializePackage(xobj::ZAZPackage* package) {
    // This has to come before the list, because addClassInfo takes a null package as a request for
    // a global class and would not stop on it. The package is also dereferenced below for the
    // package function.
    TQV::require(package != nullptr, "Cannot initialize a null package");
    // The host sees this order. It resolves names lazily, so a class may precede its superclasses.
    registerInOrder<
        Factory, BehavioralFeature, Port, Package, Integer, Boolean, String, UnlimitedNatural,
        Element, Comment, DirectedRelationship, NamedElement, PackageableElement, OpaqueExpression,
        LiteralSpecification, LiteralInteger, LiteralString, LiteralBoolean, LiteralNull,
        Constraint, ElementImport, MultiplicityElement, TypedElement, Classifier, Feature,
        RedefinableElement, Generalization, Parameter, StructuralFeature, InstanceSpecification,
        Slot, PackageImport, Class, Property, Operation, DataType, Enumeration, EnumerationLiteral,
        PrimitiveType, Association, Namespace, ValueSpecification, Relationship, InstanceValue,
        LiteralUnlimitedNatural, Type, Expression, AggregationKind, ParameterDirectionKind,
        VisibilityKind, AssociationClass, Model, ExtensionEnd, Stereotype, Profile,
        ProfileApplication, Extension, Image, ConnectorEnd, Connector, StructuredClassifier,
        ConnectableElement, Interface, InterfaceRealization, BehavioredClassifier, Usage,
        Abstraction, Dependency, Realization, Substitution, Behavior, OpaqueBehavior,
        FunctionBehavior, EncapsulatedClassifier, CallEvent, ChangeEvent, Trigger, Reception,
        Signal, SignalEvent, TimeEvent, MessageEvent, AnyReceiveEvent, Event, CallConcurrencyKind,
        Component, ComponentRealization, ConnectorKind, TimeExpression, Duration, DurationInterval,
        TimeConstraint, TimeInterval, DurationConstraint, IntervalConstraint, Interval, Observation,
        TimeObservation, DurationObservation, CreateObjectAction, DestroyObjectAction,
        TestIdentityAction, ReadSelfAction, StructuralFeatureAction, ReadStructuralFeatureAction,
        WriteStructuralFeatureAction, ClearStructuralFeatureAction,
        RemoveStructuralFeatureValueAction, AddStructuralFeatureValueAction, LinkAction,
        LinkEndData, ReadLinkAction, LinkEndCreationData, CreateLinkAction, DestroyLinkAction,
        WriteLinkAction, ClearAssociationAction, BroadcastSignalAction, SendObjectAction,
        LinkEndDestructionData, ValueSpecificationAction, ObjectNode, ControlNode, ActivityEdge,
        ControlFlow, ObjectFlow, InitialNode, ActivityFinalNode, ActivityGroup,
        ActivityParameterNode, ActivityNode, Pin, Activity, ValuePin, Action, OpaqueAction,
        OutputPin, InputPin, InvocationAction, CallAction, SendSignalAction, CallOperationAction,
        CallBehaviorAction, InteractionUse, PartDecomposition, InteractionOperand,
        InteractionConstraint, Gate, CombinedFragment, Interaction, Lifeline, Continuation,
        InteractionFragment, ConsiderIgnoreFragment, InteractionOperatorKind, Message,
        GeneralOrdering, ExecutionSpecification, OccurrenceSpecification, MessageEnd,
        StateInvariant, ActionExecutionSpecification, BehaviorExecutionSpecification,
        ExecutionEvent, CreationEvent, DestructionEvent, SendOperationEvent, SendSignalEvent,
        MessageOccurrenceSpecification, ExecutionOccurrenceSpecification, ReceiveOperationEvent,
        ReceiveSignalEvent, MessageKind, MessageSort, Actor, Extend, Include, UseCase,
        ExtensionPoint>(package);
    xobj::factory::detail::initStringDataTypes();
    // The host types of this function are deduced from the C++ signature of MetaPackage, so
    // changing that signature changes what the host sees. It has no self input, and
    // addPackageFunction marks it static.
    addPackageFunction(*package, "MetaPackage", callable(MetaPackage));
}

} // namespace umlmm::hb
