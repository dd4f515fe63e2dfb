/*
 * Exercises links between properties of model elements: the two ends of an association, a subset
 * and its supersets, and a property redefined with a narrower type or bound. Tests create a few
 * elements, write through one property with put, set or a call on the sequence that get returned,
 * then read the related properties as text. Unnamed elements show as their metaclass, so the
 * string tables serve both as input and as expected output.
 */
#include "tests/platform/umlmm/small_model.h"

namespace {

using RelatedProperties = SmallModel;

// Joins a pair from one end, parts it, then joins it from the other end. With Class.ownedPort, the
// port is appended to the class, the class's ports are cleared, and then the port's "class" is
// set; the first and last states must read the same.
TEST_F(RelatedProperties, OppositeEndsAgreeWhicheverIsWritten) {
    struct Case {
        const char *metaclass, *property, *target, *opposite;
    };
    for (const Case& c : std::vector<Case>{
             {"Package", "ownedType", "Class", "package"},
             {"Package", "nestedPackage", "Model", "nestingPackage"},
             {"Package", "profileApplication", "ProfileApplication", "applyingPackage"},
             {"Class", "ownedRule", "Constraint", "context"},
             {"Class", "clientDependency", "Usage", "client"},
             {"Class", "generalization", "Generalization", "specific"},
             {"Class", "ownedPort", "Port", "class"},
             {"Class", "useCase", "UseCase", "subject"},
             {"Class", "interfaceRealization", "InterfaceRealization", "implementingClassifier"},
             {"Association", "memberEnd", "Property", "association"},
             {"Interaction", "fragment", "Continuation", "enclosingInteraction"},
             {"Operation", "ownedParameter", "Parameter", "operation"},
             {"Operation", "method", "Activity", "specification"},
             {"OpaqueAction", "outgoing", "ControlFlow", "source"},
             {"Lifeline", "coveredBy", "StateInvariant", "covered"},
             {"OccurrenceSpecification", "toAfter", "GeneralOrdering", "before"},
             {"Port", "end", "ConnectorEnd", "role"},
         }) {
        SCOPED_TRACE(std::string(c.metaclass) + "." + c.property);
        const Value near = create(c.metaclass);
        const Value far = create(c.target);
        // The snapshot covers the properties of both elements, so a link left behind in a superset
        // or on the far side would make the later comparison differ.
        const std::string apart = snapshot({near, far});

        put(near, c.property, far);
        EXPECT_EQ(read(far, c.opposite), c.metaclass);
        const std::string joined = snapshot({near, far});
        // clear acts on a sequence, so near's property has to be many-valued; far's end may be
        // single, since put sets or appends as required.
        near.get(c.property).call("clear");
        EXPECT_EQ(snapshot({near, far}), apart);
        put(far, c.opposite, near);
        EXPECT_EQ(snapshot({near, far}), joined);
    }
}

TEST_F(RelatedProperties, ManyToManyLinksAreFoundFromEitherSideOfLongLists) {
    Values classes;
    Values useCases;
    for (int i = 0; i < 60; ++i) {
        if (i < 20) {
            classes.push_back(named("Class", std::to_string(i)));
        }
        useCases.push_back(named("UseCase", std::to_string(i)));
    }
    // Each link is made and removed through one end or the other, by turns.
    const auto ends = [&](std::size_t c, std::size_t u) {
        // An even sum picks the class's list and an odd one the use case's: pair 0,1 is written
        // through use case 1, pair 1,1 through class 1.
        return (c + u) % 2 == 0 ? classes[c].get("useCase") : useCases[u].get("subject");
    };
    // Must use the same parity test as ends, or an element would be added to a list of its own
    // kind.
    const auto other = [&](std::size_t c, std::size_t u) {
        return (c + u) % 2 == 0 ? useCases[u] : classes[c];
    };
    // Builds the expected text from a half-open range: numbers(1, 20, 2) gives the odd numbers
    // from 1 to 19, and an empty range gives "".
    const auto numbers = [](std::size_t first, std::size_t end, std::size_t step) {
        std::string text;
        for (std::size_t i = first; i < end; i += step) {
            text += (text.empty() ? "" : " ") + std::to_string(i);
        }
        return text;
    };

    for (int round = 0; round < 2; ++round) { // The second round adds nothing.
        for (std::size_t c = 0; c < classes.size(); ++c) {
            for (std::size_t u = 0; u < useCases.size(); ++u) {
                ends(c, u).call("append", other(c, u));
            }
        }
    }
    EXPECT_EQ(read(classes.back(), "useCase"), numbers(0, useCases.size(), 1));
    EXPECT_EQ(read(useCases.back(), "subject"), numbers(0, classes.size(), 1));

    // Even classes go first, then odd ones. An answer of "1" to removeAll shows that the pair was
    // stored once despite the two rounds of appends.
    for (const std::size_t first : {0, 1}) {
        for (std::size_t c = first; c < classes.size(); c += 2) {
            for (std::size_t u = 0; u < useCases.size(); ++u) {
                EXPECT_EQ(ask(ends(c, u), "removeAll", other(c, u)), "1") << c << ' ' << u;
            }
        }
        EXPECT_EQ(read(useCases.back(), "subject"),
                  first == 0 ? numbers(1, classes.size(), 2) : "");
    }
}

// The flow starts with the same action as source and target, so moving the source and unsetting
// the target must each empty the matching list on that action.
TEST_F(RelatedProperties, ASingleEndLetsGoOfItsFormerPartner) {
    const Value first = create("OpaqueAction");
    const Value second = create("OpaqueAction");
    const Value flow = create("ControlFlow", first, first);

    // Written from the many-valued side: a flow has one source, so adding it to second's list has
    // to take it out of first's.
    put(second, "outgoing", flow);
    flow.set("target", Value());

    EXPECT_EQ(flow.get("source"), second);
    EXPECT_EQ(read(first, "outgoing"), "");
    EXPECT_EQ(read(first, "incoming"), "");
}

// A value put in a subset has to appear in each property listed in wholes, and vanish from there
// when the subset is emptied. A Port in Class.ownedPort, for example, also shows in role and in
// member.
TEST_F(RelatedProperties, ASubsetShowsInItsSupersetsAndUnionsUntilItIsEmptied) {
    struct Case {
        const char *metaclass, *property, *target;
        std::vector<const char*> wholes;
    };
    for (const Case& c : std::vector<Case>{
             {"Class",
              "ownedPort",
              "Port",
              {"ownedAttribute", "attribute", "feature", "role", "ownedMember", "member",
               "ownedElement"}},
             {"Class", "ownedConnector", "Connector", {"feature", "member", "ownedElement"}},
             {"Operation",
              "bodyCondition",
              "Constraint",
              {"ownedRule", "ownedMember", "ownedElement"}},
             {"Profile",
              "ownedStereotype",
              "Stereotype",
              {"ownedType", "packagedElement", "member"}},
             {"Profile", "metamodelReference", "PackageImport", {"packageImport", "ownedElement"}},
             {"Port", "redefinedPort", "Port", {"redefinedProperty", "redefinedElement"}},
             {"Operation",
              "interface",
              "Interface",
              {"featuringClassifier", "redefinitionContext", "namespace", "owner"}},
             {"Substitution", "contract", "Class", {"supplier", "target", "relatedElement"}},
             {"Substitution", "substitutingClassifier", "Class", {"client", "source", "owner"}},
             {"ComponentRealization", "abstraction", "Component", {"supplier", "owner"}},
             {"SendObjectAction", "request", "InputPin", {"argument", "input", "ownedElement"}},
             {"CallBehaviorAction", "result", "OutputPin", {"output", "ownedElement"}},
         }) {
        SCOPED_TRACE(std::string(c.metaclass) + "." + c.property);
        const Value element = create(c.metaclass);
        const Value target = create(c.target);
        put(element, c.property, target);
        for (const char* whole : c.wholes) {
            EXPECT_EQ(read(element, whole), c.target) << whole;
        }
        // A single-valued property answers the target itself and is unset with an empty Value. A
        // many-valued one answers a sequence and is emptied by assigning an empty sequence of the
        // target's type.
        const Value held = element.get(c.property);
        element.set(c.property, held == target ? Value() : sequenceOf(c.target, {}));
        for (const char* whole : c.wholes) {
            EXPECT_EQ(read(element, whole), "") << whole;
        }
    }
}

// Removal runs the other way: taking a value out of the wide property must take it out of the
// narrow one too, and undo what followed from that, such as the end's owner.
TEST_F(RelatedProperties, WhatLeavesASupersetLeavesItsSubsets) {
    const Value association = create("Association");
    const Value end = add(association, "navigableOwnedEnd", "Property", "end");
    const Value order = create("Class");
    const Value realization = create("InterfaceRealization", create("Interface"), order);

    association.get("memberEnd").call("removeAll", end);
    // The class is a client of the realization because it is its implementing classifier, so
    // clearing client also empties the class's interfaceRealization.
    realization.get("client").call("clear");
    realization.get("supplier").call("clear");

    EXPECT_EQ(read(association, "navigableOwnedEnd"), "");
    EXPECT_EQ(read(end, "owner"), "");
    EXPECT_EQ(read(order, "interfaceRealization"), "");
    EXPECT_EQ(read(realization, "contract"), "");
}

// The same constraint sits in two subsets of ownedRule. Clearing one must leave it in ownedRule,
// where it shows once, until the second lets go as well.
TEST_F(RelatedProperties, ASupersetKeepsWhatAnotherSubsetStillHolds) {
    const Value operation = create("Operation");
    const Value rule = add(operation, "precondition", "Constraint", "rule");
    put(operation, "postcondition", rule);

    operation.get("precondition").call("clear");
    EXPECT_EQ(read(operation, "ownedRule"), "rule");
    operation.get("postcondition").call("clear");
    EXPECT_EQ(read(operation, "ownedRule"), "");
}

// Some subsets only single out a value that the superset goes on holding. Replacing
// classifierBehavior therefore leaves the old behavior in ownedBehavior beside the new one.
TEST_F(RelatedProperties, ASelectionIsGivenUpWithoutLosingTheValue) {
    const Value order = create("Class");
    order.set("classifierBehavior", named("Activity", "old"));
    order.set("classifierBehavior", named("Activity", "new"));
    EXPECT_EQ(read(order, "ownedBehavior"), "old new");

    const Value association = create("Association");
    const Value end = add(association, "navigableOwnedEnd", "Property", "end");
    association.get("navigableOwnedEnd").call("clear");
    EXPECT_EQ(read(association, "ownedEnd"), "end");
    // Giving the end to a class changes its owner, so it leaves ownedEnd, but it remains one of
    // the association's member ends.
    put(order, "ownedAttribute", end);
    EXPECT_EQ(read(association, "ownedEnd"), "");
    EXPECT_EQ(read(association, "memberEnd"), "end");
}

TEST_F(RelatedProperties, AnOwnedEndFollowsItsAssociation) {
    const Value first = create("Association");
    const Value second = create("Association");
    const Value end = add(first, "navigableOwnedEnd", "Property", "end");

    end.set("owningAssociation", second);
    // Both associations are unnamed and show alike, so equal text means that first has kept
    // nothing of the end.
    EXPECT_EQ(snapshot({first}), snapshot({create("Association")}));
    EXPECT_EQ(end.get("association"), second);

    // Setting the wider property does not confer ownership: the end leaves second and is left
    // without an owner.
    end.set("association", first);
    EXPECT_EQ(read(end, "owner"), "");
    EXPECT_EQ(read(second, "member"), "");
}

// The property keeps its general name but takes the type of its redefinition: a Class's general
// accepts a Component and refuses an Interface with "not a Interface", and the Component stays.
TEST_F(RelatedProperties, ARedefinitionNarrowsTheTypeUnderEitherName) {
    struct Case {
        const char *metaclass, *property, *fitting, *tooWide;
    };
    for (const Case& c : std::vector<Case>{
             {"Class", "general", "Component", "Interface"},
             {"TimeInterval", "min", "TimeExpression", "Duration"},
             {"TimeConstraint", "specification", "TimeInterval", "Interval"},
             {"CreateLinkAction", "endData", "LinkEndCreationData", "LinkEndData"},
             {"ExecutionOccurrenceSpecification", "event", "ExecutionEvent", "CallEvent"},
             {"ExtensionEnd", "type", "Stereotype", "Class"},
         }) {
        SCOPED_TRACE(c.metaclass);
        const Value element = create(c.metaclass);
        put(element, c.property, create(c.fitting));
        EXPECT_RAISES(put(element, c.property, create(c.tooWide)),
                      std::string("not a ") + c.tooWide);
        EXPECT_EQ(read(element, c.property), c.fitting);
    }
    const Value plain = create("Property");
    // Here the narrowing comes from the other end: an Extension takes an ExtensionEnd, so a plain
    // Property cannot name it as its owning association.
    EXPECT_RAISES(plain.set("owningAssociation", create("Extension")), "takes a ExtensionEnd");
    EXPECT_EQ(read(plain, "association"), "");
}

// argument and request hold the same single pin here, so the limit of one applies to a write
// through argument, whether by append or by a whole sequence.
TEST_F(RelatedProperties, UpperBoundsHoldUnderEitherName) {
    const Value send = create("SendObjectAction");
    const Value first = add(send, "argument", "InputPin", "first");
    const Value second = named("InputPin", "second");
    EXPECT_RAISES(put(send, "argument", second), "at most 1");
    EXPECT_RAISES(send.set("argument", sequenceOf("InputPin", {second, first})), "at most 1");
    EXPECT_EQ(send.get("request"), first);
    // Positions count from 1. Replacing keeps the count at one, so it is allowed where an append
    // is refused.
    send.get("argument").call("replace", 1, second);
    EXPECT_EQ(send.get("request"), second);

    const Value observation = create("DurationObservation");
    // event holds distinct values: the third append repeats first and is no error, while a third
    // element passes the limit of two. firstEvent keeps repeats, so two equal values fill it.
    put(observation, "event", first);
    put(observation, "event", second);
    put(observation, "event", first);
    EXPECT_RAISES(put(observation, "event", send), "at most 2");
    put(observation, "firstEvent", true);
    put(observation, "firstEvent", true);
    EXPECT_RAISES(put(observation, "firstEvent", false), "at most 2");
    EXPECT_EQ(read(observation, "event"), "first second");
    EXPECT_EQ(read(observation, "firstEvent"), "true true");
}

TEST_F(RelatedProperties, DefaultsApplyUntilAnOptionalValueIsUnset) {
    for (const auto& [metaclass, property, expected] : std::vector<std::array<const char*, 3>>{
             {"Class", "visibility", "public"},
             {"LiteralNull", "visibility", "public"},
             {"Property", "visibility", ""},
             {"Property", "aggregation", "none"},
             {"Property", "isUnique", "true"},
             {"Parameter", "direction", "in"},
             {"Activity", "isAbstract", "false"},
             {"Generalization", "isSubstitutable", "true"},
             {"LiteralUnlimitedNatural", "value", "0"},
             {"Connector", "kind", ""},
         }) {
        EXPECT_EQ(read(create(metaclass), property), expected) << metaclass << "." << property;
    }
    const Value generalization = create("Generalization");
    // Unsetting is remembered as having no value; it does not bring back the default of true.
    generalization.set("isSubstitutable", Value());
    EXPECT_EQ(read(generalization, "isSubstitutable"), "");
    EXPECT_EQ(read(create("Generalization"), "isSubstitutable"), "true");
}

} // namespace
