/*
 * Builds small models around behaviors, messages, link actions and use cases, and checks the
 * values derived from them. The tests change one link at a time and read the derived property or
 * query again, so a result that was computed once and kept would fail.
 */
#include "tests/platform/umlmm/small_model.h"

namespace {

using BehaviorQueries = SmallModel;

TEST_F(BehaviorQueries, TheContextIsTheClassifierThatOwnsTheBehavior) {
    const Value activity = create("Activity");
    const Value action = add(activity, "node", "OpaqueAction");
    put(create("Package"), "packagedElement", activity);
    // A package can own the activity but is not a classifier, so neither the activity nor the
    // action inside it has a context yet.
    EXPECT_EQ(read(activity, "context") + read(action, "context"), "");

    put(named("Class", "Order"), "ownedBehavior", activity);
    EXPECT_EQ(read(activity, "context"), "Order");
    EXPECT_EQ(read(activity, "redefinitionContext"), "Order");
    EXPECT_EQ(read(action, "context"), "Order");
}

TEST_F(BehaviorQueries, AnExpressionHasTheResultOfItsBehavior) {
    const Value expression = create("OpaqueExpression");
    EXPECT_EQ(read(expression, "result"), "");
    const Value behavior = create("OpaqueBehavior");
    // The input parameter comes first to show that the result is picked by its direction and not
    // by its position.
    add(behavior, "ownedParameter", "Parameter", "input");
    add(behavior, "ownedParameter", "Parameter", "sum")
        .set("direction", literal("ParameterDirectionKind", "return"));
    expression.set("behavior", behavior);
    EXPECT_EQ(read(expression, "result"), "sum");
}

TEST_F(BehaviorQueries, AMessageTakesItsKindAndSignatureFromItsEnds) {
    const Value message = create("Message");
    // The kind and the signature are joined by a space, so a message without a signature leaves
    // the space at the end.
    const auto summary = [&] {
        return read(message, "messageKind") + " " + read(message, "signature");
    };
    const auto endWith = [&](const Value& event) {
        return create("MessageOccurrenceSpecification", Value(), event);
    };
    EXPECT_EQ(summary(), "unknown ");
    message.set("sendEvent", endWith(create("SendOperationEvent", named("Operation", "pay"))));
    EXPECT_EQ(summary(), "lost pay");
    // A gate counts as an end but brings no signature, so the message is complete and takes its
    // signature from the receiving event.
    message.set("sendEvent", create("Gate"));
    message.set("receiveEvent", endWith(create("ReceiveSignalEvent", named("Signal", "Paid"))));
    EXPECT_EQ(summary(), "complete Paid");
    message.set("sendEvent", Value());
    EXPECT_EQ(summary(), "found Paid");
}

TEST_F(BehaviorQueries, ALinkActionHasTheAssociationOfItsEnds) {
    const Value action = create("CreateLinkAction");
    EXPECT_EQ(ask(action, "association"), "");
    const Value end = add(named("Association", "Places"), "ownedEnd", "Property");
    put(action, "endData", create("LinkEndCreationData", end));
    EXPECT_EQ(ask(action, "association"), "Places");
}

TEST_F(BehaviorQueries, IncludedUseCasesAreFollowedAroundACycle) {
    const Value buy = named("UseCase", "buy");
    const Value pay = named("UseCase", "pay");
    const Value check = named("UseCase", "check");
    create("Include", buy, pay);
    create("Include", pay, check);
    EXPECT_EQ(ask(buy, "allIncludedUseCases"), "pay check");
    EXPECT_EQ(ask(check, "allIncludedUseCases"), "");
    // Closing the cycle makes buy reachable from itself, so it joins its own result, once and
    // last, and the walk still ends.
    create("Include", check, buy);
    EXPECT_EQ(ask(buy, "allIncludedUseCases"), "pay check buy");
}

} // namespace
