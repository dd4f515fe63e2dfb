/*
 * Checks enumeration literals from the host's side, with a hand-written table of spellings as the
 * expected result. Each spelling leads to a static method that answers the literal, and the tests
 * send that value through printing, parsing, comparison and its data type. The remaining tests
 * cover text that is not a literal, empty arrays and rows in place of a literal, and literals of
 * another enumeration.
 */
#include "tests/support/model_fixture.h"
#include "tests/values/enumerations.h"

namespace {

using namespace std::string_literals;

class EnumerationValues : public ModelFixture {
protected:
    Value literal(const std::string& type, const std::string& spelling) {
        // For "inout" of ParameterDirectionKind this calls umlmm.ParameterDirectionKind.Inout.
        return host.call("umlmm." + type + '.' + literalMethod(spelling));
    }
};

TEST_F(EnumerationValues, EachLiteralIsOneObjectThatPrintsAndParses) {
    for (const auto& [type, spellings] : enumerationLiterals) {
        for (const std::string& spelling : spellings) {
            SCOPED_TRACE(type + ' ' + spelling);
            const Value value = literal(type, spelling);
            EXPECT_EQ(value.className(), "umlmm." + type);
            EXPECT_EQ(value.call("isvalid"), Value(true));
            EXPECT_EQ(value.call("toString"), Value(spelling));
            EXPECT_EQ(host.call("umlmm." + type + ".fromString", spelling), value);

            testing::internal::CaptureStdout();
            value.call("disp");
            EXPECT_EQ(testing::internal::GetCapturedStdout(), spelling + '\n');
        }
    }
}

TEST_F(EnumerationValues, ComparisonsFollowTheOrderOfTheLiterals) {
    for (const auto& [type, spellings] : enumerationLiterals) {
        for (std::size_t a = 0; a < spellings.size(); ++a) {
            for (std::size_t b = 0; b < spellings.size(); ++b) {
                // A literal's index in the table is its rank: for none (0) against shared (1), ne,
                // lt and le are true and the rest false.
                const std::map<std::string, bool> answers{{"eq", a == b}, {"ne", a != b},
                                                          {"gt", a > b},  {"ge", a >= b},
                                                          {"lt", a < b},  {"le", a <= b}};
                for (const auto& [method, answer] : answers) {
                    EXPECT_EQ(literal(type, spellings[a]).call(method, literal(type, spellings[b])),
                              Value(answer))
                        << spellings[a] << ' ' << method << ' ' << spellings[b];
                }
            }
        }
    }
}

TEST_F(EnumerationValues, EachKnowsItsDataType) {
    for (const auto& [type, spellings] : enumerationLiterals) {
        const Value dataType = host.call("umlmm." + type + ".MetaDataType");
        const Value value = literal(type, spellings.back());
        EXPECT_EQ(dataType.get("name"), Value(type));
        EXPECT_EQ(value.call("getMetaDataType"), dataType);
        EXPECT_EQ(value.call("getMetaType"), dataType);
    }
}

TEST_F(EnumerationValues, OtherTextIsRefusedWithTheListOfLiterals) {
    // The s suffix keeps the embedded zero, so that text has seven characters; as a plain C string
    // it would be the valid "public".
    for (const std::string& text : {""s, "Public"s, "public "s, "pub"s, "shared"s, "public\0"s,
                                    "%s%n"s, std::string(10000, 'x')}) {
        EXPECT_RAISES(host.call("umlmm.VisibilityKind.fromString", text),
                      "public, private, protected, package");
    }
}

TEST_F(EnumerationValues, AnEmptyArrayIsTheFirstLiteralAndARowIsItsFirstElement) {
    const Value lost = literal("MessageKind", "lost");
    const Value found = literal("MessageKind", "found");

    EXPECT_EQ(host.call("umlmm.MessageKind.toString", Value()), Value("complete"));
    EXPECT_EQ(host.call("umlmm.MessageKind.isvalid", Value()), Value(true));
    // The empty array ranks as complete (0), below lost (1).
    EXPECT_EQ(host.call("umlmm.MessageKind.lt", Value(), lost), Value(true));
    // A row counts once, by its first element, so two entries give two elements and lost is
    // dropped.
    EXPECT_EQ(sequenceOf("MessageKind", {Value(), Value::row({found, lost})}).items(),
              (Values{literal("MessageKind", "complete"), found}));
}

TEST_F(EnumerationValues, ALiteralOfAnotherEnumerationIsRefused) {
    const Value lost = literal("MessageKind", "lost");
    const Value shared = literal("AggregationKind", "shared");

    // Both are second in their enumerations, so a comparison of bare ranks would call them equal.
    EXPECT_THROW(lost.call("eq", shared), xobj::Error);
    EXPECT_THROW(sequenceOf("MessageKind", {shared}), xobj::Error);
}

} // namespace
