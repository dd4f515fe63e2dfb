/*
 * Creates model elements through the host, both by calling a metaclass as a constructor and by
 * calling the factory, and holds the two ways to the same expectations. The cases with references
 * mostly come from overloads(), which reads them from the factory's registered signatures;
 * referencesFor() makes a sample for each argument type and make() passes them on in that order.
 * The tests then read the properties back, or check that a refused call left the references as
 * they were. Model and factory are shared within a test, so destroying the model has to come last.
 */
#include "tests/bindings/sweep_fixture.h"
#include "tests/robustness/model_reader.h"

#include <regex>

namespace {

using testing::IsEmpty;

class EveryConstructor : public SweepFixture {
protected:
    enum class Way { Constructor, Factory };
    static constexpr std::array ways{Way::Constructor, Way::Factory};

    // The list is taken by value because the model or factory goes in front of it, while callers
    // still compare their own list with the result. For "Class" the call is "umlmm.Class" with the
    // model first, or "umlmm.Factory.createClass" with the factory first.
    Value make(Way way, const std::string& metaclass, Values references) {
        const bool direct = way == Way::Constructor;
        references.insert(references.begin(), direct ? model : factory);
        return host.apply((direct ? "umlmm." : "umlmm.Factory.create") + metaclass, references);
    }

    // The three lists run in parallel: index i in each is the same reference, in the order in
    // which it must be passed. The factory itself is not among them.
    struct Overload {
        std::string metaclass;
        Names types{};
        Names properties{};
        Names arguments{}; ///< As the factory names them.
    };

    /// The create methods that take references. "aUmlmm_TimeInterval_Max" stands for "max".
    std::vector<Overload> overloads() {
        // A match must run up to a comma or the end. In " aUmlmm_TimeInterval_Max" the tries at "
        // aUmlmm" and "_TimeInterval" fail because an underscore follows, so "_Max" matches, with
        // "M" and "ax" as its groups.
        const std::regex argument("(?: a|_)([A-Z])([A-Za-z]*)(?:,|$)");
        std::vector<Overload> found;
        for (const xobj::ZAZMethodInfo* method : host.list("umlmm.Factory").methods) {
            const auto& [names, result, hasSelf, inputs] = *method->getMethodSignature();
            if (names.empty()) {
                continue;
            }
            Overload& overload = found.emplace_back(Overload{bareName(result.text())});
            for (std::sregex_iterator name(names.begin(), names.end(), argument), end; name != end;
                 ++name) {
                overload.properties.push_back(static_cast<char>(std::tolower(name->str(1)[0])) +
                                              name->str(2));
                // The property has just been pushed, so the size is already the index of its
                // input: 1 for the first, which skips the factory at index 0.
                overload.types.push_back(inputs.at(overload.properties.size()).text());
            }
            // Each name has a space before it. From " aX, aY" the first round takes "aX" and drops
            // four characters, leaving " aY". There find() gives npos, substr() stops at the end,
            // and min() keeps the removal within the three characters left.
            for (std::string_view rest = names; !rest.empty();) {
                const std::string_view argument = rest.substr(1, rest.find(',') - 1);
                overload.arguments.emplace_back(argument);
                rest.remove_prefix(std::min(rest.size(), argument.size() + 2));
            }
        }
        // The tests loop over this list, so without the count a short or empty one would let them
        // pass untested.
        EXPECT_EQ(found.size(), 67U);
        return found;
    }

    /// For each reference, whether the new element owns it.
    std::vector<bool> ownedArguments(const Overload& overload) {
        // Ownership is found by trying: an element is made from separate samples, and a reference
        // is owned if its owner is now that element.
        const Values references = referencesFor(overload);
        const Value element = make(Way::Factory, overload.metaclass, references);
        std::vector<bool> owned;
        for (const Value& reference : references) {
            owned.push_back(reference.get("owner") == element);
        }
        return owned;
    }

    /// Empty if no metaclass is of both types.
    Value elementOfBoth(const std::string& first, const std::string& second) {
        for (const std::string& kind : kindsOf(bareName(first))) {
            if (std::ranges::count(kindsOf(bareName(second)), kind) != 0) {
                return create(kind);
            }
        }
        return {};
    }

    // Callers destroy these elements or hand them to a new owner, so they ask for a new list
    // before each make().
    Values referencesFor(const Overload& overload) {
        Values references;
        for (const std::string& type : overload.types) {
            references.push_back(sampleOf(type));
        }
        return references;
    }
};

TEST_F(EveryConstructor, ThePackageHasAllItsMembers) {
    std::map<std::size_t, int> classesByConstructors;
    std::size_t properties = 0;
    for (const std::string& metaclass : metaclasses()) {
        ++classesByConstructors[host.list("umlmm." + metaclass).constructors.size()];
        properties += host.list("umlmm.Immutable" + metaclass).properties.size();
        EXPECT_THAT(host.list("umlmm." + metaclass).properties, IsEmpty()) << metaclass;
    }

    // The groups add up to 166 metaclasses: 38 without a constructor, 61 with one and 67 with two.
    // The 67 is also the count that overloads() expects.
    EXPECT_EQ(classesByConstructors,
              (std::map<std::size_t, int>{{0, 166 - 128}, {1, 128 - 67}, {2, 67}}));
    EXPECT_EQ(properties, 347U);
    EXPECT_EQ(host.list("umlmm.Factory").methods.size(), 203U);
}

TEST_F(EveryConstructor, MakesAnElementOfItsOwnMetaclass) {
    ASSERT_EQ(kindsOf("Element").size(), 128U);
    for (const std::string& metaclass : kindsOf("Element")) {
        SCOPED_TRACE(metaclass);
        for (const Value& element :
             {make(Way::Constructor, metaclass, {}), make(Way::Factory, metaclass, {}),
              factory.call("createFromString", metaclass)}) {
            EXPECT_EQ(element.className(), "umlmm." + metaclass);
            EXPECT_EQ(element.call("getMetaType").get("name"), metaclass);
            EXPECT_EQ(element.get("owner"), Value());

            const Value view = element.call("asImmutable");
            EXPECT_EQ(view.className(), "umlmm.Immutable" + metaclass);
            EXPECT_EQ(view.call("asMutable"), element);
            EXPECT_EQ(element.call("asDeviant", model), element);
            EXPECT_EQ(view.call("asDeviant", model), view);

            EXPECT_EQ(view.call("isvalid"), true);
            element.call("destroy");
            EXPECT_EQ(view.call("isvalid"), false);
        }
    }
}

TEST_F(EveryConstructor, AnAbstractMetaclassCannotBeMadeInAnyWay) {
    for (const std::string& metaclass : metaclasses()) {
        SCOPED_TRACE(metaclass);
        // A metaclass that can be made stands first in its own kindsOf() list, so another name
        // there, or none, means that it is abstract. The emptiness test comes first because
        // front() needs an entry.
        if (kindsOf(metaclass).empty() || kindsOf(metaclass).front() != metaclass) {
            EXPECT_RAISES(make(Way::Constructor, metaclass, {}), "has no constructor");
            EXPECT_RAISES(make(Way::Factory, metaclass, {}), "create" + metaclass);
            EXPECT_RAISES(factory.call("createFromString", metaclass), "abstract");
        }
    }
}

TEST_F(EveryConstructor, PutsEachReferenceInItsPropertyAndLeavesAnEmptyOneUnset) {
    for (const Overload& overload : overloads()) {
        SCOPED_TRACE(overload.metaclass);
        for (const Way way : ways) {
            // In the last round none is empty.
            for (std::size_t empty = 0; empty <= overload.types.size(); ++empty) {
                // Two references give three rounds: the first is empty, then the second, then
                // neither. Each round needs new samples, because those of the round before are
                // already in use.
                Values references = referencesFor(overload);
                if (empty < references.size()) {
                    references[empty] = Value();
                }
                const Value element = make(way, overload.metaclass, references);
                for (std::size_t i = 0; i < references.size(); ++i) {
                    EXPECT_EQ(contentsOf(element.get(overload.properties[i])),
                              contentsOf(references[i]))
                        << overload.properties[i];
                }
            }
        }
    }
}

TEST_F(EveryConstructor, ADestroyedReferenceIsRefusedAndTheOthersStayAsTheyWere) {
    for (const Overload& overload : overloads()) {
        SCOPED_TRACE(overload.metaclass);
        for (const Way way : ways) {
            Values references = referencesFor(overload);
            // The last reference is the one destroyed, so that assigning while still checking
            // would already have attached those before it and would show below.
            references.back().call("destroy");

            EXPECT_RAISES(make(way, overload.metaclass, references), "destroyed");

            references.pop_back();
            for (const Value& reference : references) {
                EXPECT_EQ(reference.get("owner"), Value());
                EXPECT_THAT(reference.get("ownedElement").items(), IsEmpty());
            }
        }
    }
}

TEST_F(EveryConstructor, ReferencesOfOneTypeAreNotSwapped) {
    using Arguments = std::vector<std::pair<const char*, const char*>>;
    // The pairs stand in the order in which the arguments are passed, which varies: Interval takes
    // "min" first, TimeInterval "max".
    const std::map<std::string, Arguments> cases{
        {"Generalization", {{"specific", "Class"}, {"general", "Class"}}},
        {"Substitution", {{"contract", "Class"}, {"substitutingClassifier", "Class"}}},
        {"ElementImport", {{"importedElement", "Package"}, {"importingNamespace", "Package"}}},
        {"PackageImport", {{"importingNamespace", "Package"}, {"importedPackage", "Package"}}},
        {"ProfileApplication", {{"appliedProfile", "Profile"}, {"applyingPackage", "Profile"}}},
        {"ControlFlow", {{"source", "OpaqueAction"}, {"target", "OpaqueAction"}}},
        {"ObjectFlow", {{"source", "Pin"}, {"target", "Pin"}}},
        {"Interval", {{"min", "LiteralInteger"}, {"max", "LiteralInteger"}}},
        {"DurationInterval", {{"min", "Duration"}, {"max", "Duration"}}},
        {"TimeInterval", {{"max", "TimeExpression"}, {"min", "TimeExpression"}}},
        {"Extend", {{"extendedCase", "UseCase"}, {"extension", "UseCase"}}},
        {"Include", {{"includingCase", "UseCase"}, {"addition", "UseCase"}}},
        {"GeneralOrdering",
         {{"before", "OccurrenceSpecification"}, {"after", "OccurrenceSpecification"}}},
        {"BehaviorExecutionSpecification",
         {{"start", "OccurrenceSpecification"}, {"finish", "OccurrenceSpecification"}}},
        {"ActionExecutionSpecification",
         {{"action", "OpaqueAction"},
          {"start", "OccurrenceSpecification"},
          {"finish", "OccurrenceSpecification"}}},
        {"SendObjectAction", {{"target", "InputPin"}, {"request", "InputPin"}}},
        {"TestIdentityAction",
         {{"first", "InputPin"}, {"second", "InputPin"}, {"result", "OutputPin"}}},
        {"AddStructuralFeatureValueAction",
         {{"value", "InputPin"}, {"structuralFeature", "Property"}, {"object", "InputPin"}}},
        {"RemoveStructuralFeatureValueAction",
         {{"value", "InputPin"}, {"structuralFeature", "Property"}, {"object", "InputPin"}}},
    };
    for (const auto& [metaclass, arguments] : cases) {
        for (const Way way : ways) {
            Values references;
            for (const auto& [property, type] : arguments) {
                // Elements of one type can be exchanged without a type error, so each is named
                // after its property. Were those of Generalization swapped, "specific" would hold
                // the element named "general".
                references.push_back(named(type, property));
            }
            const Value element = make(way, metaclass, references);
            for (const auto& [property, type] : arguments) {
                EXPECT_EQ(element.get(property).get("name"), property) << metaclass;
            }
        }
    }
}

// The whole body is the try block, so a Violation thrown anywhere in it becomes a test failure
// with its text.
TEST_F(EveryConstructor, OneElementForTwoReferencesThatWouldBothOwnItIsRefused) try {
    ModelReader reader(host);
    std::size_t refusals = 0;
    for (const Overload& overload : overloads()) {
        SCOPED_TRACE(overload.metaclass);
        const std::vector<bool> owned = ownedArguments(overload);
        for (std::size_t i = 0; i < owned.size(); ++i) {
            for (std::size_t j = i + 1; j < owned.size(); ++j) {
                for (const Way way : ways) {
                    Values references = referencesFor(overload);
                    references[i] = references[j] =
                        elementOfBoth(overload.types[i], overload.types[j]);
                    if (references[i].isEmpty()) {
                        continue;
                    }
                    // With at most one owner among the two there is no conflict, so the call must
                    // succeed and both properties must hold the one element.
                    if (!owned[i] || !owned[j]) {
                        const Value element = make(way, overload.metaclass, references);
                        EXPECT_EQ(contentsOf(element.get(overload.properties[i])),
                                  Values{references[i]});
                        EXPECT_EQ(contentsOf(element.get(overload.properties[j])),
                                  Values{references[i]});
                        continue;
                    }
                    // The refusal uses the caller's terms: the factory gives argument names, in
                    // the style of "aUmlmm_TimeInterval_Max", and the constructor gives property
                    // names, in the style of "max".
                    const Names& names =
                        way == Way::Factory ? overload.arguments : overload.properties;
                    // Read before and after, since a refusal must come before anything is
                    // attached.
                    const std::vector<std::string> before = reader.read(references);
                    EXPECT_RAISES(make(way, overload.metaclass, references),
                                  "cannot both contain the element given as " + names[i] + " and " +
                                      names[j]);
                    EXPECT_EQ(reader.read(references), before);
                    ++refusals;
                }
            }
        }
    }
    // Four pairs of arguments conflict, and each counts once per way, which gives 8. Without this
    // the test would also pass if no pair ever reached the refusal.
    EXPECT_EQ(refusals, 4 * ways.size());
} catch (const Violation& violation) {
    FAIL() << violation.what;
}

TEST_F(EveryConstructor, NeedsAModelThatMayBeChanged) {
    const Value readOnly = frozen(model);
    EXPECT_RAISES(host.call("umlmm.Class", readOnly), "read-only deviant");
    EXPECT_RAISES(host.call("umlmm.Factory.createNewFactory", readOnly).call("createClass"),
                  "read-only deviant");
    EXPECT_RAISES(host.call("umlmm.Class", Value()), "null model");
    EXPECT_RAISES(host.call("umlmm.Class", model.call("asImmutable")), "not TQV.Model");

    // This comes last because nothing can be made in the model afterwards. The factory handle is
    // still there and must report the loss just as the constructor does.
    model.call("destroy");
    for (const Way way : ways) {
        EXPECT_RAISES(make(way, "Class", {}), "The model has been destroyed");
    }
}

} // namespace
