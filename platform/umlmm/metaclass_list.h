#pragma once

// clang-format off
/// Every metaclass: its name, whether it can have instances of its own, and its direct superclasses.
#define UMLMM_METACLASSES(X) \
    /* Elements, namespaces and relationships */ \
    X(Package, concrete, PackageableElement, Namespace) \
    X(Element, abstract) \
    X(Comment, concrete, Element) \
    X(NamedElement, abstract, Element) \
    X(Namespace, abstract, NamedElement) \
    X(PackageableElement, abstract, NamedElement) \
    X(Model, concrete, Package) \
    X(Relationship, abstract, Element) \
    X(DirectedRelationship, abstract, Relationship) \
    X(Dependency, concrete, DirectedRelationship, PackageableElement) \
    X(Abstraction, concrete, Dependency) \
    X(ElementImport, concrete, DirectedRelationship) \
    X(PackageImport, concrete, DirectedRelationship) \
    X(Generalization, concrete, DirectedRelationship) \
    X(Realization, concrete, Abstraction) \
    X(Usage, concrete, Dependency) \
    X(Substitution, concrete, Realization) \
    X(Constraint, concrete, PackageableElement) \
    X(Image, concrete, Element) \
    X(Type, abstract, PackageableElement) \
    X(TypedElement, abstract, NamedElement) \
    X(MultiplicityElement, abstract, Element) \
    X(RedefinableElement, abstract, NamedElement) \
    /* Classifiers and features */ \
    X(Classifier, abstract, RedefinableElement, Namespace, Type) \
    X(Class, concrete, BehavioredClassifier, EncapsulatedClassifier) \
    X(Feature, abstract, RedefinableElement) \
    X(StructuralFeature, abstract, Feature, TypedElement, MultiplicityElement) \
    X(Property, concrete, StructuralFeature, ConnectableElement) \
    X(BehavioralFeature, concrete, Feature, Namespace) \
    X(Operation, concrete, BehavioralFeature) \
    X(Parameter, concrete, TypedElement, MultiplicityElement) \
    X(InstanceSpecification, concrete, PackageableElement) \
    X(InstanceValue, concrete, ValueSpecification) \
    X(Slot, concrete, Element) \
    X(DataType, concrete, Classifier) \
    X(Enumeration, concrete, DataType) \
    X(EnumerationLiteral, concrete, InstanceSpecification) \
    X(PrimitiveType, concrete, DataType) \
    X(Association, concrete, Relationship, Classifier) \
    X(AssociationClass, concrete, Class, Association) \
    X(Interface, concrete, Classifier) \
    X(InterfaceRealization, concrete, Realization) \
    X(Signal, concrete, Classifier) \
    X(Reception, concrete, BehavioralFeature) \
    /* Value specifications */ \
    X(ValueSpecification, abstract, TypedElement, PackageableElement) \
    X(LiteralSpecification, abstract, ValueSpecification) \
    X(LiteralBoolean, concrete, LiteralSpecification) \
    X(LiteralNull, concrete, LiteralSpecification) \
    X(LiteralInteger, concrete, LiteralSpecification) \
    X(LiteralString, concrete, LiteralSpecification) \
    X(LiteralUnlimitedNatural, concrete, LiteralSpecification) \
    X(OpaqueExpression, concrete, ValueSpecification) \
    X(Expression, concrete, ValueSpecification) \
    X(Duration, concrete, ValueSpecification) \
    X(TimeExpression, concrete, ValueSpecification) \
    X(Interval, concrete, ValueSpecification) \
    X(DurationInterval, concrete, Interval) \
    X(TimeInterval, concrete, Interval) \
    X(IntervalConstraint, concrete, Constraint) \
    X(TimeConstraint, concrete, IntervalConstraint) \
    X(DurationConstraint, concrete, IntervalConstraint) \
    X(Observation, abstract, PackageableElement) \
    X(TimeObservation, concrete, Observation) \
    X(DurationObservation, concrete, Observation) \
    /* Behaviors and events */ \
    X(Behavior, abstract, Class) \
    X(BehavioredClassifier, abstract, Classifier) \
    X(OpaqueBehavior, concrete, Behavior) \
    X(FunctionBehavior, concrete, OpaqueBehavior) \
    X(Event, abstract, PackageableElement) \
    X(MessageEvent, abstract, Event) \
    X(AnyReceiveEvent, concrete, MessageEvent) \
    X(CreationEvent, concrete, Event) \
    X(DestructionEvent, concrete, Event) \
    X(ExecutionEvent, concrete, Event) \
    X(CallEvent, concrete, MessageEvent) \
    X(ChangeEvent, concrete, Event) \
    X(SignalEvent, concrete, MessageEvent) \
    X(ReceiveSignalEvent, concrete, MessageEvent) \
    X(SendSignalEvent, concrete, MessageEvent) \
    X(ReceiveOperationEvent, concrete, MessageEvent) \
    X(SendOperationEvent, concrete, MessageEvent) \
    X(TimeEvent, concrete, Event) \
    X(Trigger, concrete, NamedElement) \
    /* Activities */ \
    X(ActivityNode, abstract, RedefinableElement) \
    X(ActivityEdge, abstract, RedefinableElement) \
    X(ControlFlow, concrete, ActivityEdge) \
    X(ObjectFlow, concrete, ActivityEdge) \
    X(Activity, concrete, Behavior) \
    X(ActivityGroup, abstract, Element) \
    X(ControlNode, abstract, ActivityNode) \
    X(InitialNode, concrete, ControlNode) \
    X(ActivityFinalNode, concrete, ControlNode) \
    X(ObjectNode, abstract, ActivityNode, TypedElement) \
    X(Pin, concrete, ObjectNode, MultiplicityElement) \
    X(ActivityParameterNode, concrete, ObjectNode) \
    X(InputPin, concrete, Pin) \
    X(OutputPin, concrete, Pin) \
    X(ValuePin, concrete, InputPin) \
    /* Actions */ \
    X(Action, abstract, ActivityNode) \
    X(CallAction, abstract, InvocationAction) \
    X(CallBehaviorAction, concrete, CallAction) \
    X(CallOperationAction, concrete, CallAction) \
    X(BroadcastSignalAction, concrete, InvocationAction) \
    X(AddStructuralFeatureValueAction, concrete, WriteStructuralFeatureAction) \
    X(ClearAssociationAction, concrete, Action) \
    X(ClearStructuralFeatureAction, concrete, StructuralFeatureAction) \
    X(CreateLinkAction, concrete, WriteLinkAction) \
    X(CreateObjectAction, concrete, Action) \
    X(DestroyObjectAction, concrete, Action) \
    X(TestIdentityAction, concrete, Action) \
    X(ReadSelfAction, concrete, Action) \
    X(StructuralFeatureAction, abstract, Action) \
    X(ReadStructuralFeatureAction, concrete, StructuralFeatureAction) \
    X(WriteStructuralFeatureAction, abstract, StructuralFeatureAction) \
    X(RemoveStructuralFeatureValueAction, concrete, WriteStructuralFeatureAction) \
    X(LinkAction, abstract, Action) \
    X(ReadLinkAction, concrete, LinkAction) \
    X(WriteLinkAction, abstract, LinkAction) \
    X(DestroyLinkAction, concrete, WriteLinkAction) \
    X(LinkEndData, concrete, Element) \
    X(LinkEndCreationData, concrete, LinkEndData) \
    X(LinkEndDestructionData, concrete, LinkEndData) \
    X(ValueSpecificationAction, concrete, Action) \
    X(InvocationAction, abstract, Action) \
    X(SendSignalAction, concrete, InvocationAction) \
    X(SendObjectAction, concrete, InvocationAction) \
    X(OpaqueAction, concrete, Action) \
    /* Interactions */ \
    X(InteractionFragment, abstract, NamedElement) \
    X(InteractionOperand, concrete, InteractionFragment, Namespace) \
    X(CombinedFragment, concrete, InteractionFragment) \
    X(ConsiderIgnoreFragment, concrete, CombinedFragment) \
    X(ExecutionSpecification, abstract, InteractionFragment) \
    X(ActionExecutionSpecification, concrete, ExecutionSpecification) \
    X(BehaviorExecutionSpecification, concrete, ExecutionSpecification) \
    X(ExecutionOccurrenceSpecification, concrete, OccurrenceSpecification) \
    X(InteractionConstraint, concrete, Constraint) \
    X(Continuation, concrete, InteractionFragment) \
    X(Gate, concrete, MessageEnd) \
    X(GeneralOrdering, concrete, NamedElement) \
    X(Interaction, concrete, Behavior, InteractionFragment) \
    X(InteractionUse, concrete, InteractionFragment) \
    X(PartDecomposition, concrete, InteractionUse) \
    X(MessageEnd, abstract, NamedElement) \
    X(Message, concrete, NamedElement) \
    X(MessageOccurrenceSpecification, concrete, MessageEnd, OccurrenceSpecification) \
    X(OccurrenceSpecification, concrete, InteractionFragment) \
    X(Lifeline, concrete, NamedElement) \
    X(StateInvariant, concrete, InteractionFragment) \
    /* Structure, components, profiles and use cases */ \
    X(StructuredClassifier, abstract, Classifier) \
    X(EncapsulatedClassifier, abstract, StructuredClassifier) \
    X(ConnectableElement, abstract, TypedElement) \
    X(ConnectorEnd, concrete, MultiplicityElement) \
    X(Connector, concrete, Feature) \
    X(Port, concrete, Property) \
    X(Component, concrete, Class) \
    X(ComponentRealization, concrete, Realization) \
    X(Stereotype, concrete, Class) \
    X(Extension, concrete, Association) \
    X(ExtensionEnd, concrete, Property) \
    X(Profile, concrete, Package) \
    X(ProfileApplication, concrete, DirectedRelationship) \
    X(UseCase, concrete, BehavioredClassifier) \
    X(ExtensionPoint, concrete, RedefinableElement) \
    X(Extend, concrete, DirectedRelationship, NamedElement) \
    X(Include, concrete, DirectedRelationship, NamedElement) \
    X(Actor, concrete, BehavioredClassifier)
// clang-format on
