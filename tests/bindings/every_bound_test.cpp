/*
 * Checks that the lower and upper properties read the same as the lowerBound and upperBound
 * queries answer, for each concrete metaclass that has such properties and after each step of one
 * history of edits. boundedKinds collects the metaclasses, holderOf finds the element that the
 * queries are put to, and textOf and answerOf turn both sides into comparable text. One element
 * per metaclass goes through the whole history, so the steps build on each other and their order
 * matters.
 */
#include "tests/bindings/sweep_fixture.h"

#include <set>
#include <sstream>

namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

class EveryBound : public SweepFixture {
protected:
    /// The concrete metaclasses whose elements have `lower` or `upper`, under any owner.
    std::set<std::string> boundedKinds() {
        // A set, because a metaclass can turn up under several owners, and for both lower and
        // upper, yet needs only one run.
        std::set<std::string> kinds;
        for (const std::string& owner : metaclasses()) {
            for (const auto* property : host.list("umlmm.Immutable" + owner).properties) {
                const std::string name = property->getName();
                if (name == "lower" || name == "upper") {
                    kinds.insert(kindsOf(owner).begin(), kindsOf(owner).end());
                }
            }
        }
        return kinds;
    }

    /// The multiplicity element whose bounds the element's are: itself, or an operation's return
    /// parameter. Empty if there is none.
    static Value holderOf(const Value& element) {
        if (element.isA("umlmm.ImmutableMultiplicityElement")) {
            return element;
        }
        const Values results = element.call("returnResult").items();
        // Only the first result counts. It is made mutable because the steps set properties on the
        // holder and destroy it.
        return results.empty() ? Value() : results.front().call("asMutable");
    }

    // An absent value gives the empty text, so it compares equal to a query that was refused or
    // had no holder to ask. As text, a lower of 3 and an upper of * can go through the same
    // comparison.
    static std::string textOf(const Value& value) {
        std::ostringstream text;
        if (!value.isEmpty()) {
            text << value;
        }
        return text.str();
    }

    /// The query's answer; nothing where no fitting literal gives the bound, or nothing has it.
    static std::string answerOf(const Value& holder, const char* query) {
        std::string answer;
        if (!holder.isEmpty()) {
            // If the call throws, the assignment never happens and answer stays empty. The message
            // must then be the known refusal; the message of an empty lambda stands for no
            // exception at all.
            const std::string refusal = messageOf([&] { answer = textOf(holder.call(query)); });
            EXPECT_THAT(refusal,
                        AnyOf(messageOf([] {}), HasSubstr("not given by a fitting literal")))
                << query;
        }
        return answer;
    }
};

TEST_F(EveryBound, AnswersWhatTheBoundQueryAnswersWhateverTheHistory) {
    using Change = std::function<void(const Value& element, const Value& holder)>;
    struct Step {
        const char* what;
        Change change;
        const char* removed = nullptr; ///< The specification that the step takes away.
    };
    const auto set = [](const char* property, const Value& value) -> Change {
        // Captures by value, since property and value may be gone by the time the step runs.
        return [=](const Value& element, const Value& /*holder*/) { element.set(property, value); };
    };
    // A specification goes to the multiplicity element, if there is one.
    const auto specify = [](const char* property, const std::function<Value()>& make) -> Change {
        return [=](const Value& /*element*/, const Value& holder) {
            if (!holder.isEmpty()) {
                holder.set(property, make());
            }
        };
    };
    const auto literal = [this](const char* kind, const Value& value) {
        // Makes a new literal each time the step runs, so no two elements are given the same
        // specification object.
        return [=, this] {
            Value made = create(kind);
            made.set("value", value);
            return made;
        };
    };
    const auto expression = [this] { return create("OpaqueExpression"); };
    const auto nothing = [] { return Value(); };

    const std::vector<Step> history{
        {"fresh", [](const Value& /*element*/, const Value& /*holder*/) {}},
        {"lower set", set("lower", 3)},
        {"lower set to empty", set("lower", Value()), "lowerValue"},
        {"lowerValue set", specify("lowerValue", literal("LiteralInteger", 4))},
        {"lowerValue removed", specify("lowerValue", nothing)},
        {"lowerValue not a literal", specify("lowerValue", expression)},
        {"lower set over that", set("lower", 2)},
        {"lowerValue out of range", specify("lowerValue", literal("LiteralUnlimitedNatural", "*"))},
        {"lower set to empty again", set("lower", Value()), "lowerValue"},
        {"upper set", set("upper", "*")},
        {"upper set to empty", set("upper", Value())},
        {"upperValue an Integer", specify("upperValue", literal("LiteralInteger", 5))},
        {"upperValue not a literal", specify("upperValue", expression)},
        {"upper set over that", set("upper", "7")},
        {"upperValue out of range", specify("upperValue", literal("LiteralInteger", -1))},
        {"upperValue removed", specify("upperValue", nothing)},
        {"return parameter destroyed",
         [](const Value& element, const Value& holder) {
             // A multiplicity element is its own holder and must survive for the steps that
             // follow, so only a separate return parameter is destroyed.
             if (!holder.isEmpty() && holder != element) {
                 holder.call("destroy");
             }
         }},
        {"lower set to empty without one", set("lower", Value())},
        {"upper set without one", set("upper", "3")},
    };

    const std::set<std::string> kinds = boundedKinds();
    // Without this, an empty or short list of kinds would let the loop pass with little or nothing
    // checked.
    EXPECT_THAT(kinds, IsSupersetOf({"Property", "Parameter", "ExtensionEnd", "Operation"}));
    for (const std::string& kind : kinds) {
        const Value element = create(kind);
        for (const Step& step : history) {
            SCOPED_TRACE(kind + ", " + step.what);
            step.change(element, holderOf(element));
            // Looked up again, because the step may have destroyed the holder it was given.
            const Value holder = holderOf(element);
            EXPECT_EQ(textOf(element.get("lower")), answerOf(holder, "lowerBound"));
            EXPECT_EQ(textOf(element.get("upper")), answerOf(holder, "upperBound"));
            // Setting the bound to empty must also take the specification object away, not just
            // make the property read as empty.
            if (step.removed && !holder.isEmpty()) {
                EXPECT_THAT(contentsOf(holder.get(step.removed)), IsEmpty());
            }
        }
    }
}

} // namespace
