/*
 * Calls the registered queries of the read-only and the mutable classes and checks their answers
 * and refusals. sweep() picks the methods, inputsFor() builds the arguments from the signature
 * with self in front, and refusalOf() makes the call, checks the answer and returns the error
 * text, or "" if there was none. The tests differ in which input they spoil: none, self or an
 * argument, by a null or by a destroyed element.
 */
#include "tests/bindings/sweep_fixture.h"

#include <set>
#include <sstream>

namespace {

using testing::AnyOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* nullHandle = "Cannot access NULL ref. Use isValid() before calling methods";

class EveryQuery : public SweepFixture {
protected:
    struct Query {
        std::string owner;
        std::string hostClass;
        std::string name;
        // Refers to the signature held by the host's registration, so a Query must not outlive it.
        const xobj::ZAZMethodSignature& signature;
    };

    /// Runs the check on each query of the read-only and of the mutable classes.
    void sweep(const std::function<void(const Query&)>& check) {
        // These are instance methods that are not swept as queries; destroy, for one, would end
        // the element under test.
        const std::set<std::string> others{"isvalid",     "destroy",   "asDeviant",
                                           "asImmutable", "asMutable", "getMetaType"};
        std::set<std::string> swept;
        for (const std::string& owner : metaclasses()) {
            for (const std::string& hostClass : {"umlmm.Immutable" + owner, "umlmm." + owner}) {
                for (const xobj::ZAZMethodInfo* method : host.list(hostClass).methods) {
                    if (!method->isStatic() && !others.contains(method->getName())) {
                        const Query query{owner, hostClass, method->getName(),
                                          *method->getMethodSignature()};
                        SCOPED_TRACE(hostClass + '.' + query.name);
                        check(query);
                        swept.insert(hostClass + '.' + query.name);
                    }
                }
            }
        }
        // One name from a read-only class and one from a mutable class show that the sweep reached
        // both.
        EXPECT_THAT(swept, testing::IsSupersetOf({"umlmm.ImmutableElement.mustBeOwned",
                                                  "umlmm.UseCase.allIncludedUseCases"}));
    }

    // The result lines up with the signature's inputs, with self at index 0, so a test can replace
    // an argument by its index there. An empty self gives a call on null.
    Values inputsFor(const Query& query, const Value& self) {
        Values inputs{self};
        for (const xobj::ZAZInterned type : std::span(query.signature.inputs).subspan(1)) {
            inputs.push_back(sampleOf(type.text()));
        }
        return inputs;
    }

    Value selfFor(const Query& query, const std::string& metaclass) const {
        const Value element = create(metaclass);
        // For the owner "UseCase", "umlmm.UseCase" gets the element itself and
        // "umlmm.ImmutableUseCase" gets its view.
        return query.hostClass == "umlmm." + query.owner ? element : element.call("asImmutable");
    }

    /// The message of the refusal; none if the answer is of the declared type, and read-only.
    std::string refusalOf(const Query& query, const Values& inputs) {
        Value result;
        try {
            result = host.apply(query.hostClass + '.' + query.name, inputs);
        } catch (const std::exception& error) {
            return error.what();
        }
        const std::string& type = query.signature.result.text();
        EXPECT_EQ(result.className(), type == "char vector" ? "char" : type);
        // A sequence without items must still be a sequence, not the empty value.
        EXPECT_FALSE(isSequence(type) && result.isEmpty());
        // An answer must not hand out mutable elements, even when the mutable class was asked.
        for (const Value& item : contentsOf(result)) {
            EXPECT_FALSE(item.isA("umlmm.Element"));
        }
        return "";
    }
};

TEST_F(EveryQuery, AnswersOnEveryMetaclassThatHasIt) {
    // These may be registered on a metaclass for which they are not defined, so a refusal that
    // names the query is accepted as well as an answer.
    const std::set<std::string> valueQueries{"booleanValue", "integerValue", "stringValue",
                                             "unlimitedValue", "value"};
    sweep([&](const Query& query) {
        for (const std::string& metaclass : kindsOf(query.owner)) {
            SCOPED_TRACE(metaclass);
            const std::string refusal =
                refusalOf(query, inputsFor(query, selfFor(query, metaclass)));
            if (valueQueries.contains(query.name)) {
                EXPECT_THAT(refusal, AnyOf("", HasSubstr(query.name + " is not defined for")));
            } else {
                EXPECT_EQ(refusal, "");
            }
        }
    });
}

TEST_F(EveryQuery, RefusesANullSelfInTheNameOfTheClassThatRegistersIt) {
    const std::string start = std::string("Assertion failed: ") + nullHandle +
                              " at ../../../../../src/include/uml_metamodel/umlmm/";
    sweep([&](const Query& query) {
        Values inputs = inputsFor(query, Value());
        // The first round has valid arguments. The loop at its end then nulls the element
        // arguments, so the second round shows that self is checked before them.
        for (const bool withNullArguments : {false, true}) {
            const std::string refusal = refusalOf(query, inputs);
            EXPECT_THAT(refusal, StartsWith(start)) << withNullArguments;
            // The line number may be any positive one, and nothing may follow the last colon and
            // space.
            EXPECT_THAT(refusal, ContainsRegex("/umlmm/M?" + query.owner + "_h:[1-9][0-9]*: $"));
            for (std::size_t i = 1; i < inputs.size(); ++i) {
                if (query.signature.inputs[i].text().starts_with("umlmm.")) {
                    inputs[i] = Value();
                }
            }
        }
    });
}

TEST_F(EveryQuery, RefusesADestroyedSelf) {
    sweep([&](const Query& query) {
        const Value self = selfFor(query, kindsOf(query.owner).at(0));
        // Self may be a view, so the element is reached through asMutable() before it is
        // destroyed.
        self.call("asMutable").call("destroy");
        EXPECT_THAT(refusalOf(query, inputsFor(query, self)), HasSubstr("destroyed"));
    });
}

TEST_F(EveryQuery, RefusesADestroyedArgument) {
    sweep([&](const Query& query) {
        for (std::size_t i = 1; i < query.signature.inputs.size(); ++i) {
            if (query.signature.inputs[i].text().starts_with("umlmm.")) {
                // Each argument gets new inputs, since the round before destroyed one of its own.
                // Self and the other arguments stay valid, so the refusal is due to argument i.
                Values inputs = inputsFor(query, selfFor(query, kindsOf(query.owner).at(0)));
                contentsOf(inputs[i]).at(0).call("destroy");
                EXPECT_THAT(refusalOf(query, inputs), HasSubstr("destroyed")) << i;
            }
        }
    });
}

TEST_F(EveryQuery, RefusesANullElementArgumentByItsPositionAndName) {
    // A null sequence, and a null `imps`, stand for none.
    const std::set<std::string> takingNull{"importMembers", "excludeCollisions"};
    std::set<std::string> refusals;
    sweep([&](const Query& query) {
        std::istringstream names(query.signature.argumentNames);
        for (std::size_t i = 1; i < query.signature.inputs.size(); ++i) {
            std::string name;
            // The name is read before the type is looked at, so names and inputs stay in step when
            // an argument is skipped. Self has no name in the list: from "a, b", input 1 gets "a"
            // and input 2 gets "b".
            std::getline(names >> std::ws, name, ',');
            const std::string& type = query.signature.inputs[i].text();
            if (!type.starts_with("umlmm.")) {
                continue;
            }
            Values inputs = inputsFor(query, selfFor(query, kindsOf(query.owner).at(0)));
            inputs[i] = Value();
            const std::string refusal = refusalOf(query, inputs);
            if (isSequence(type) || takingNull.contains(query.name)) {
                EXPECT_EQ(refusal, "") << i;
                // Accepting the null is not enough: the answer must also have no items.
                EXPECT_EQ(host.apply(query.hostClass + '.' + query.name, inputs).items(), Values());
                continue;
            }
            const std::string message = "The query " + query.owner + '.' + query.name +
                                        " takes an element as argument " + std::to_string(i) +
                                        " (" + name + "), not a NULL ref";
            EXPECT_THAT(refusal, StartsWith("Assertion failed: " + message + " at ")) << i;
            // The text has the owner, not the host class, so the read-only and the mutable class
            // add one and the same entry.
            refusals.insert(message);
        }
    });
    // Written out in full, these entries tie the numbering and the names to fixed cases, and they
    // fail if the loop built no message at all.
    EXPECT_THAT(refusals,
                testing::IsSupersetOf(
                    {"The query Package.makesVisible takes an element as argument 1 (el), not a "
                     "NULL ref",
                     "The query NamedElement.isDistinguishableFrom takes an element as argument 2 "
                     "(ns), not a NULL ref",
                     "The query MultiplicityElement.includesMultiplicity takes an element as "
                     "argument 1 (M), not a NULL ref"}));
}

} // namespace
