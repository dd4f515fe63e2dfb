/*
 * Checks questions about values: which cardinalities a multiplicity admits, which query a literal
 * answers, and when an expression's body counts as an integer. Parameters serve as holders of
 * bounds, and literals come from the shared helpers. A query with no valid answer is expected to
 * raise.
 */
#include "tests/platform/umlmm/small_model.h"

namespace {

class ValueQueries : public SmallModel {
protected:
    // upper is text so that "*" can be given as well as a number.
    Value multiplicity(int lower, const char* upper) const {
        Value element = create("Parameter");
        element.set("lower", lower);
        element.set("upper", upper);
        return element;
    }
};

TEST_F(ValueQueries, AMultiplicityIsARangeOfCardinalities) {
    const Value some = multiplicity(2, "4");
    const Value any = multiplicity(0, "*");
    // Tries values on and just outside the bounds of 2..4, plus the largest int, which 0..* must
    // also admit. 3 is not tried, so comparing with 2 and 4 is enough for the expected answer.
    for (const int cardinality : {-1, 1, 2, 4, 5, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(some.call("includesCardinality", cardinality).asBool(),
                  cardinality == 2 || cardinality == 4);
        EXPECT_EQ(any.call("includesCardinality", cardinality).asBool(), cardinality >= 0);
    }
    EXPECT_EQ(ask(some, "lowerBound") + ask(any, "upperBound"), "2*");
    EXPECT_EQ(ask(any, "isMultivalued"), "true");
    EXPECT_EQ(ask(multiplicity(0, "1"), "isMultivalued"), "false");
    EXPECT_EQ(ask(any, "includesMultiplicity", some), "true");
    EXPECT_EQ(ask(some, "includesMultiplicity", multiplicity(2, "*")), "false");
    // compatibleWith runs opposite to includesMultiplicity: the argument must contain the element.
    // 2..4 fits in 0..*, but 3..4 leaves out 2.
    EXPECT_EQ(ask(some, "compatibleWith", any), "true");
    EXPECT_EQ(ask(some, "compatibleWith", multiplicity(3, "4")), "false");
    EXPECT_EQ(ask(some, "is", 2, 4), "true");
    EXPECT_EQ(ask(some, "is", 2, 5), "false");
}

TEST_F(ValueQueries, AMissingBoundIsTheDefaultAndAnUnknownOneRaises) {
    const Value element = multiplicity(3, "3");
    element.set("lower", Value());
    EXPECT_EQ(ask(element, "lowerBound"), "1");
    EXPECT_EQ(ask(create("ExtensionEnd"), "lowerBound"), "0");
    // isMultivalued depends on the upper bound, and -1 is not a valid one, so it raises. In the
    // same way "*" is refused as a lower bound.
    element.set("upperValue", specification("Integer", -1));
    EXPECT_RAISES(element.call("isMultivalued"), "upper bound");
    element.set("lowerValue", specification("UnlimitedNatural", "*"));
    EXPECT_RAISES(element.call("lowerBound"), "lower bound");
}

TEST_F(ValueQueries, EachLiteralAnswersOnlyItsOwnQuery) {
    // A row holds an element, the query it answers and the answer. The Expression has no such
    // query, so it is not computable and raises on all four value queries.
    const std::vector<std::tuple<Value, std::string, std::string>> cases{
        {specification("Integer", -7), "integerValue", "-7"},
        {specification("Boolean", true), "booleanValue", "true"},
        {specification("String", "text"), "stringValue", "text"},
        {create("LiteralString"), "stringValue", ""},
        {specification("UnlimitedNatural", "*"), "unlimitedValue", "*"},
        {create("LiteralNull"), "isNull", ""},
        {create("Expression"), "", ""}};
    for (const auto& [element, own, answer] : cases) {
        SCOPED_TRACE(shown(element));
        EXPECT_EQ(element.call("isComputable").asBool(), !own.empty());
        EXPECT_EQ(element.call("isNull").asBool(), own == "isNull");
        for (const char* query :
             {"integerValue", "booleanValue", "stringValue", "unlimitedValue"}) {
            if (query == own) {
                EXPECT_EQ(ask(element, query), answer);
            } else {
                EXPECT_RAISES(element.call(query), std::string(query) + " is not defined");
            }
        }
    }
}

TEST_F(ValueQueries, AnOpaqueExpressionIsIntegralIfItsBodyIsANumber) {
    const Value expression = create("OpaqueExpression");
    // With no body there is nothing to convert, so value raises.
    EXPECT_RAISES(expression.call("value"), "not integral");
    for (const auto& [body, answers] : {std::pair{"1 + 1", "false false false"},
                                        {"99999999999", "false false false"},
                                        {"-1", "true false false"},
                                        {"0", "true true false"},
                                        {"12", "true true true"}}) {
        // The newest body goes to the front and is the one judged; earlier ones stay behind it.
        // 99999999999 exceeds a 32-bit int and counts as not integral, and 0 is non-negative but
        // not positive.
        expression.get("body").call("push_front", body);
        EXPECT_EQ(ask(expression, "isIntegral") + " " + ask(expression, "isNonNegative") + " " +
                      ask(expression, "isPositive"),
                  answers)
            << body;
    }
    EXPECT_EQ(ask(expression, "value"), "12");
}

} // namespace
