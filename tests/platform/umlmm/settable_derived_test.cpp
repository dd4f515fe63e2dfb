/*
 * Covers properties that are computed from other elements yet can be written: multiplicity bounds,
 * default text, the composite flag, an operation's type and bounds, generals and opposites. Tests
 * write the derived property, read it back, and look at the stored element that must have changed
 * to make the answer true. Some also change the stored element directly and expect the derived
 * answer to follow.
 */
#include "tests/platform/umlmm/small_model.h"

namespace {

using SettableDerived = SmallModel;

TEST_F(SettableDerived, BoundsAreKeptAsLiterals) {
    const Value property = create("Property");
    const auto bounds = [&] { return read(property, "lower") + ".." + read(property, "upper"); };
    EXPECT_EQ(bounds(), "1..1");
    EXPECT_EQ(read(create("ExtensionEnd"), "lower"), "0");

    property.set("lower", 0);
    property.set("upper", "*");
    EXPECT_EQ(bounds(), "0..*");
    EXPECT_EQ(ask(property.get("upperValue"), "unlimitedValue"), "*");
    // Holding on to the literal shows that the next write changes it in place: its value goes to 2
    // without being fetched again.
    const Value lower = property.get("lowerValue");
    property.set("lower", 2);
    EXPECT_EQ(read(lower, "value"), "2");

    property.set("upperValue", specification("Integer", 5));
    EXPECT_EQ(bounds(), "2..5");
    // An expression with no body gives no upper bound, so the text ends after the dots. Unsetting
    // lower drops its literal, and the default of 1 is answered again.
    property.set("upperValue", create("OpaqueExpression"));
    property.set("lower", Value());
    EXPECT_EQ(bounds(), "1..");
    EXPECT_EQ(read(property, "lowerValue"), "");
    property.set("lower", 1);
    property.set("upper", "7");
    EXPECT_EQ(bounds(), "1..7");
}

// The text follows whichever kind of value specification is present: a literal's value, an
// expression's body, or "" for a LiteralNull.
TEST_F(SettableDerived, DefaultIsTheTextOfTheDefaultValue) {
    for (const Value& element : {create("Property"), create("Parameter")}) {
        const Value expression = create("OpaqueExpression");
        put(expression, "body", "a + b");
        for (const auto& [value, text] : {std::pair{specification("Integer", -3), "-3"},
                                          {specification("Boolean", true), "true"},
                                          {specification("UnlimitedNatural", "*"), "*"},
                                          {create("LiteralNull"), ""},
                                          {expression, "a + b"}}) {
            element.set("defaultValue", value);
            EXPECT_EQ(read(element, "default"), text);
        }
        // Written text takes the place of the expression left by the last pass, in a value that
        // answers stringValue. Unsetting it removes the owned value altogether.
        element.set("default", "none");
        EXPECT_EQ(read(element, "default"), "none");
        EXPECT_EQ(ask(element.get("defaultValue"), "stringValue"), "none");
        element.set("default", Value());
        EXPECT_EQ(read(element, "ownedElement"), "");
    }
}

TEST_F(SettableDerived, IsCompositeAgreesWithTheAggregation) {
    const Value property = create("Property");
    property.set("aggregation", literal("AggregationKind", "shared"));
    // The rows build on each other. Writing false to a shared property keeps it shared, as it is
    // already not composite; a composite one falls back to none.
    for (const auto& [written, aggregation] :
         {std::pair{false, "shared"}, {true, "composite"}, {false, "none"}}) {
        property.set("isComposite", written);
        EXPECT_EQ(property.get("isComposite").asBool(), written);
        EXPECT_EQ(read(property, "aggregation"), aggregation);
    }
}

// An operation keeps these five properties on its return parameter, which the first write creates.
// The existing input parameter must not be taken for it, hence the snapshot before and after.
TEST_F(SettableDerived, AnOperationWritesThroughToOneReturnParameter) {
    const Values values{create("Class"), 1, "*", true, false};
    const std::array properties{"type", "lower", "upper", "isOrdered", "isUnique"};
    const Value shared = create("Operation");
    const Value input = add(shared, "ownedParameter", "Parameter", "input");
    const std::string untouched = snapshot({input});
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(properties[i]);
        // The fresh operation shows that each property alone can bring the parameter into being.
        // The shared one must reuse it, so returnResult shows "Parameter" and not "Parameter
        // Parameter".
        for (const Value& operation : {create("Operation"), shared}) {
            operation.set(properties[i], values[i]);
            EXPECT_EQ(read(operation, properties[i]), shown(values[i]));
            ASSERT_EQ(ask(operation, "returnResult"), "Parameter");
            EXPECT_EQ(read(operation.call("returnResult").call("front"), properties[i]),
                      shown(values[i]));
        }
    }
    EXPECT_EQ(snapshot({input}), untouched);
    shared.set("type", Value());
    shared.set("lower", Value());
    // The type now gives "" and lower falls back to its default, so the joined text is just "1".
    EXPECT_EQ(read(shared, "type") + read(shared, "lower"), "1");
}

// Without a return parameter the bounds read as nothing. Writing a value that matches the current
// answer must not create a parameter just to hold it.
TEST_F(SettableDerived, WritingWhatAnOperationAlreadyAnswersAddsNoParameter) {
    const Value operation = create("Operation");
    EXPECT_EQ(read(operation, "lower") + read(operation, "upper"), "");
    operation.set("isOrdered", false);
    operation.set("isUnique", true);
    operation.set("lower", Value());
    operation.set("type", Value());
    EXPECT_EQ(read(operation, "ownedParameter"), "");
}

TEST_F(SettableDerived, GeneralAgreesWithTheGeneralizations) {
    const Value heir = create("Class");
    const Value base = named("Class", "Base");
    put(heir, "general", base);
    EXPECT_EQ(heir.get("generalization").call("front").get("general"), base);
    // A second generalization to the same base must not repeat it in superClass or parents.
    // Contract is an Interface, so it is a parent but no superclass.
    create("Generalization", heir, base);
    create("Generalization", heir, named("Interface", "Contract"));
    EXPECT_EQ(read(heir, "superClass"), "Base");
    EXPECT_EQ(ask(heir, "parents"), "Base Contract");

    // Has to drop both generalizations to the base, or it would still be listed among the parents.
    heir.get("superClass").call("removeAll", base);
    EXPECT_EQ(ask(heir, "parents"), "Contract");
}

TEST_F(SettableDerived, OppositePairsTwoEndsAndFreesTheirFormerPartners) {
    const Value a = named("Property", "a");
    const Value b = named("Property", "b");
    const Value c = named("Property", "c");
    const Value d = named("Property", "d");
    // Gives one character for each end from a to d: "c-a-" means that a and c are paired, while
    // their former partners b and d have none.
    const auto opposites = [&] {
        std::string text;
        for (const Value& end : {a, b, c, d}) {
            text += end.get("opposite").isEmpty() ? "-" : read(end, "opposite");
        }
        return text;
    };
    a.set("opposite", b);
    c.set("opposite", d);
    EXPECT_EQ(opposites(), "badc");
    EXPECT_EQ(read(a.get("association"), "memberEnd"), "a b");
    a.set("opposite", c);
    EXPECT_EQ(opposites(), "c-a-");
    b.set("opposite", a);
    EXPECT_EQ(opposites(), "ba--");
    b.set("opposite", Value());
    EXPECT_EQ(opposites(), "----");
}

TEST_F(SettableDerived, AnOppositeThatCannotBeIsRefusedAndChangesNothing) {
    const Value paired = named("Property", "paired");
    const Value partner = named("Property", "partner");
    paired.set("opposite", partner);
    const Value association = create("Association");
    const Value owned = add(association, "ownedEnd", "Property", "owned");
    const Value member = add(association, "memberEnd", "Property", "member");
    const Values elements{paired, partner, association, owned, member};
    const std::string before = snapshot(elements);

    // member and owned are ends of one association, yet member has no opposite, as the other end
    // is owned by the association itself.
    EXPECT_EQ(read(member, "opposite"), "");
    // Tries an end with itself, then pairs involving an end of the association. The snapshot spans
    // all five elements, so a half-made change, such as a lost earlier partner, would show.
    for (const auto& [end, other] : {std::pair{paired, paired},
                                     {paired, owned},
                                     {owned, member},
                                     {member, owned},
                                     {member, paired}}) {
        EXPECT_RAISES(end.set("opposite", other), "Property.opposite");
        EXPECT_EQ(snapshot(elements), before);
    }
}

} // namespace
