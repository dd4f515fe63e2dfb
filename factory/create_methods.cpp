/*
 * Registers the factory's create methods with the host from one compile-time table. A row holds a
 * metaclass and the types of the references its overload takes; it is expanded into a method
 * without references and, where it has some, a second one with them. Each method is registered
 * with a pointer to its Creation as its body. All of them share one invoker, which learns from
 * that pointer what to make and how to read the arguments, so the table alone decides which
 * methods exist.
 */
#include "factory/create_methods.h"

#include "factory/conversions.h"
#include "runtime/element_conversions.h"
#include "runtime/invoker.h"

#include <cctype>

namespace umlmm::hb {
namespace {

// Plain data, so that the table can be constexpr. Only the first count entries of types are
// meaningful; the rest are value-initialized filler up to maxReferences and must not be read as
// metaclasses.
struct Row {
    Metaclass metaclass;
    std::array<Metaclass, Creation::maxReferences> types;
    std::uint8_t count;
    const char* argumentNames;
};

/// The metaclass, then the types of its overload's references.
template <IsElement M, IsElement... References>
constexpr Row row(const char* argumentNames = "") {
    // The count is taken from the same pack as the types, so the two cannot disagree. A row with
    // more than maxReferences references does not compile, because the array would get too many
    // initializers. Nothing here compares the number of names with the number of types.
    return {M::metaclass, {References::metaclass...}, sizeof...(References), argumentNames};
}

// The host sees this order, and the argument names as they stand, with their leading blank.
constexpr std::array rows{
    row<Comment>(),
    row<OpaqueExpression>(),
    row<LiteralInteger>(),
    row<LiteralString>(),
    row<LiteralBoolean>(),
    row<LiteralNull>(),
    row<Constraint, ValueSpecification>(" aSpecification"),
    row<ElementImport, PackageableElement, Namespace>(" aImportedElement, aImportingNamespace"),
    row<Generalization, Classifier, Classifier>(" aSpecific, aGeneral"),
    row<Parameter>(),
    row<InstanceSpecification>(),
    row<Slot, InstanceSpecification, StructuralFeature>(" aOwningInstance, aDefiningFeature"),
    row<PackageImport, Namespace, Package>(" aImportingNamespace, aImportedPackage"),
    row<Class>(),
    row<Property>(),
    row<Operation>(),
    row<DataType>(),
    row<Enumeration>(),
    row<EnumerationLiteral>(),
    row<PrimitiveType>(),
    row<Association>(),
    row<InstanceValue, InstanceSpecification>(" aInstance"),
    row<LiteralUnlimitedNatural>(),
    row<Expression>(),
    row<AssociationClass>(),
    row<Model>(),
    row<ExtensionEnd, Stereotype>(" aUmlmm_ExtensionEnd_Type"),
    row<Stereotype>(),
    row<Profile>(),
    row<ProfileApplication, Profile, Package>(" aAppliedProfile, aApplyingPackage"),
    row<Extension, ExtensionEnd>(" aUmlmm_Extension_OwnedEnd"),
    row<Image>(),
    row<ConnectorEnd, ConnectableElement>(" aRole"),
    row<Connector>(),
    row<Interface>(),
    row<InterfaceRealization, Interface, BehavioredClassifier>(
        " aContract, aImplementingClassifier"),
    row<Usage>(),
    row<Abstraction>(),
    row<Dependency>(),
    row<Realization>(),
    row<Substitution, Classifier, Classifier>(" aContract, aSubstitutingClassifier"),
    row<OpaqueBehavior>(),
    row<FunctionBehavior>(),
    row<CallEvent, Operation>(" aOperation"),
    row<ChangeEvent, ValueSpecification>(" aChangeExpression"),
    row<Trigger, Event>(" aEvent"),
    row<Reception>(),
    row<Signal>(),
    row<SignalEvent, Signal>(" aSignal"),
    row<TimeEvent, ValueSpecification>(" aWhen"),
    row<AnyReceiveEvent>(),
    row<Component>(),
    row<ComponentRealization, Classifier>(" aRealizingClassifier"),
    row<TimeExpression>(),
    row<Duration>(),
    row<DurationInterval, Duration, Duration>(
        " aUmlmm_DurationInterval_Min, aUmlmm_DurationInterval_Max"),
    row<TimeConstraint, TimeInterval>(" aUmlmm_TimeConstraint_Umlmm_TimeConstraint_Specification"),
    row<TimeInterval, TimeExpression, TimeExpression>(
        " aUmlmm_TimeInterval_Max, aUmlmm_TimeInterval_Min"),
    row<DurationConstraint, DurationInterval>(
        " aUmlmm_DurationConstraint_Umlmm_DurationConstraint_Specification"),
    row<IntervalConstraint, Interval>(" aUmlmm_IntervalConstraint_Specification"),
    row<Interval, ValueSpecification, ValueSpecification>(" aMin, aMax"),
    row<TimeObservation, NamedElement>(" aEvent"),
    row<DurationObservation>(),
    row<CreateObjectAction, Classifier, OutputPin>(" aClassifier, aResult"),
    row<DestroyObjectAction, InputPin>(" aTarget"),
    row<TestIdentityAction, InputPin, InputPin, OutputPin>(" aFirst, aSecond, aResult"),
    row<ReadSelfAction, OutputPin>(" aResult"),
    row<ReadStructuralFeatureAction, OutputPin, StructuralFeature, InputPin>(
        " aResult, aStructuralFeature, aObject"),
    row<ClearStructuralFeatureAction, StructuralFeature, InputPin>(" aStructuralFeature, aObject"),
    row<RemoveStructuralFeatureValueAction, InputPin, StructuralFeature, InputPin>(
        " aValue, aStructuralFeature, aObject"),
    row<AddStructuralFeatureValueAction, InputPin, StructuralFeature, InputPin>(
        " aValue, aStructuralFeature, aObject"),
    row<LinkEndData, Property>(" aEnd"),
    row<ReadLinkAction, OutputPin>(" aResult"),
    row<LinkEndCreationData, Property>(" aEnd"),
    row<CreateLinkAction>(),
    row<DestroyLinkAction>(),
    row<ClearAssociationAction, InputPin, Association>(" aObject, aAssociation"),
    row<BroadcastSignalAction, Signal>(" aSignal"),
    row<SendObjectAction, InputPin, InputPin>(" aTarget, aRequest"),
    row<LinkEndDestructionData, Property>(" aEnd"),
    row<ValueSpecificationAction, ValueSpecification, OutputPin>(" aValue, aResult"),
    row<ControlFlow, ActivityNode, ActivityNode>(" aSource, aTarget"),
    row<ObjectFlow, ActivityNode, ActivityNode>(" aSource, aTarget"),
    row<InitialNode>(),
    row<ActivityFinalNode>(),
    row<ActivityParameterNode, Parameter>(" aParameter"),
    row<Pin>(),
    row<Activity>(),
    row<ValuePin, ValueSpecification>(" aValue"),
    row<OpaqueAction>(),
    row<OutputPin>(),
    row<InputPin>(),
    row<SendSignalAction, InputPin, Signal>(" aTarget, aSignal"),
    row<CallOperationAction, Operation, InputPin>(" aOperation, aTarget"),
    row<CallBehaviorAction, Behavior>(" aBehavior"),
    row<InteractionUse, Interaction>(" aRefersTo"),
    row<PartDecomposition, Interaction>(" aRefersTo"),
    row<InteractionOperand>(),
    row<InteractionConstraint, ValueSpecification>(" aSpecification"),
    row<Gate>(),
    row<CombinedFragment>(),
    row<Interaction>(),
    row<Lifeline, Interaction>(" aInteraction"),
    row<Continuation>(),
    row<ConsiderIgnoreFragment>(),
    row<Message, Interaction>(" aInteraction"),
    row<GeneralOrdering, OccurrenceSpecification, OccurrenceSpecification>(" aBefore, aAfter"),
    row<OccurrenceSpecification, Lifeline, Event>(
        " aUmlmm_OccurrenceSpecification_Covered, aEvent"),
    row<StateInvariant, Constraint, Lifeline>(" aInvariant, aUmlmm_StateInvariant_Covered"),
    row<ActionExecutionSpecification, Action, OccurrenceSpecification, OccurrenceSpecification>(
        " aAction, aStart, aFinish"),
    row<BehaviorExecutionSpecification, OccurrenceSpecification, OccurrenceSpecification>(
        " aStart, aFinish"),
    row<ExecutionEvent>(),
    row<CreationEvent>(),
    row<DestructionEvent>(),
    row<SendOperationEvent, Operation>(" aOperation"),
    row<SendSignalEvent, Signal>(" aSignal"),
    row<MessageOccurrenceSpecification, Lifeline, Event>(
        " aUmlmm_OccurrenceSpecification_Covered, aEvent"),
    row<ExecutionOccurrenceSpecification, ExecutionSpecification, ExecutionEvent, Lifeline>(
        " aExecution, aUmlmm_ExecutionOccurrenceSpecification_Event, "
        "aUmlmm_OccurrenceSpecification_Covered"),
    row<ReceiveOperationEvent, Operation>(" aOperation"),
    row<ReceiveSignalEvent, Signal>(" aSignal"),
    row<Actor>(),
    row<Extend, UseCase, UseCase>(" aExtendedCase, aExtension"),
    row<Include, UseCase, UseCase>(" aIncludingCase, aAddition"),
    row<UseCase>(),
    row<ExtensionPoint, UseCase>(" aUseCase"),
    row<BehavioralFeature>(),
    row<Port>(),
    row<Package>(),
};

/// An argument is named for its property: "aMax" and "aUmlmm_TimeInterval_Max" both mean "max".
Creation overloadOf(const Row& row) {
    // Walks the types and the comma-separated names in step. For Interval, " aMin, aMax" yields "
    // aMin" and then " aMax", which become the properties "min" and "max".
    Creation creation{row.metaclass, {}};
    std::string_view names = row.argumentNames;
    for (const Metaclass type : std::span(row.types).first(row.count)) {
        // Without a further comma, find answers npos and substr takes all that is left, which is
        // how the last name is reached.
        const std::string_view name = names.substr(0, names.find(','));
        // Removes the name and its comma. The last name has no comma behind it: with " aMax" left,
        // size plus one is 6 but only 5 characters remain, and removing more than there are is
        // undefined, hence the min.
        names.remove_prefix(std::min(name.size() + 1, names.size()));
        // With an underscore, the property starts after the last one: " aUmlmm_TimeInterval_Max"
        // gives "Max". Without one, the blank and the "a" are skipped, two characters, since
        // sizeof also counts the terminator: " aRealizingClassifier" gives "RealizingClassifier".
        // A row therefore needs a name for each type; once the names run out, this substr throws
        // std::out_of_range.
        const std::size_t prefix = name.rfind('_');
        std::string property(
            name.substr(prefix == std::string_view::npos ? sizeof " a" - 1 : prefix + 1));
        // Only the first letter is lowered, so "RealizingClassifier" becomes "realizingClassifier"
        // and keeps its inner capital.
        property.front() = static_cast<char>(std::tolower(property.front()));
        // Here substr drops just the leading blank, leaving "aMax" as the argument's name. It is a
        // view into a string literal of the table, so it stays valid for the whole run.
        creation.references.push_back({std::move(property), type, name.substr(1)});
    }
    return creation;
}

// One method as the host will see it. The names are kept in their unsplit form for registration,
// while the Creation holds them taken apart.
struct CreateMethod {
    Creation creation;
    const char* argumentNames;
};

// Expands each row into one or two methods, the one without references first. Comment gives a
// single createComment, whereas Interval gives createInterval without arguments and then
// createInterval with " aMin, aMax".
std::vector<CreateMethod> listCreateMethods() {
    std::vector<CreateMethod> methods;
    for (const Row& row : rows) {
        methods.push_back({{row.metaclass, {}}, ""});
        if (row.count != 0) {
            methods.push_back({overloadOf(row), row.argumentNames});
        }
    }
    return methods;
}

// Serves every create method. It converts the factory and the references from the host's values,
// makes the element through the factory's interface, and puts the converted result in plhs[0].
void createInvoker(const Invoker& invoker, const xobj::ZAZClient* /*client*/, int& nlhs,
                   ZAZValue* plhs, int /*nrhs*/, const ZAZValue* prhs) {
    // The body is the pointer that addCreateMethods registered with this method, so the cast must
    // name the same type as was stored there.
    const Creation& creation = *bodyOf<const Creation*>(invoker);
    const xobj::ZAZMethodSignature& signature = *invoker.signature;
    const auto self = HostType<Factory>::fromHost(prhs[0], signature.inputs[0]);
    // Position 0 of both the values and the signature is the factory itself, so the references
    // begin at 1 in each. The two offsets have to stay equal, or values would be read against the
    // wrong types.
    const Creation::Arguments references(creation, prhs + 1, signature.inputs.data() + 1);
    validateFirstInput(invoker, &self);

    // Has to come before create: once that call has run, the model would already have been
    // changed.
    self.deviant().assertWritable(nullptr);
    // The new element is handed to the lambda and is converted there. The lambda captures by
    // reference, the output array among them, so it may run only during this call and must not be
    // stored.
    checkedFactory(self).create(self.deviant(), creation.metaclass, references,
                                [&plhs, &signature](const TQV::ClassObject& element) {
                                    plhs[0] = namedResultToHost(element.intf(), element.deviant(),
                                                                false, signature.result);
                                });
    noteResult(nlhs);
}

} // namespace

void addCreateMethods(const ClassDefinition& add) {
    // Each registered method keeps a pointer into this vector and reads it when called. It is
    // therefore static and const: a local vector would be gone by then, and a later push_back
    // could move its elements. It is built on the first call and reused after that.
    static const std::vector<CreateMethod> methods = listCreateMethods();
    // Binding by reference matters, because the address of creation is registered below; a copy
    // would be destroyed at the end of each pass.
    for (const auto& [creation, argumentNames] : methods) {
        // Both overloads of a metaclass get the same name, such as "createInterval", and are told
        // apart by the inputs in their signatures.
        const std::string name = std::string("create").append(nameOf(creation.metaclass));
        // The signature is made anew for each method and lives for one pass only, unlike the
        // Creation it is derived from.
        const Creation::Signature signature(creation, HostType<Factory>::name);
        add.method(name.c_str(),
                   {CallShape{createInvoker, signature.result(), signature.inputs()}, &creation},
                   MethodAttributes::none, argumentNames);
    }
}

} // namespace umlmm::hb
