/*
 * Checks the factory that creates elements and values for one model. Creation goes through methods
 * such as createClass or through createFromString, which takes a metaclass name alone for an
 * element and a type name with a text for a value. A model has one factory, and a factory with a
 * host handle keeps its model in memory even after the model was destroyed, so several tests
 * depend on the order in which handles are dropped. The rest covers null factories, casts and the
 * comparison of read-only views.
 */
#include "platform/tqv/deviant.h"
#include "platform/tqv/reference_counting.h"
#include "tests/support/model_fixture.h"

namespace {

using namespace std::string_literals;

class UmlFactory : public ModelFixture {
protected:
    Value newModel() { return host.call("umlmm.Factory.createNewModel"); }
    Value factoryOf(const Value& of) { return host.call("umlmm.Factory.createNewFactory", of); }
    Value readOnly(const Value& object) { return host.call("umlmm.ImmutableFactory.cast", object); }

    /// The comparisons that hold.
    std::string relationsOf(const Value& first, const Value& second) {
        std::string holding;
        for (const std::string relation : {"eq", "ne", "gt", "ge", "lt", "le"}) {
            if (host.call("umlmm.ImmutableFactory." + relation, first, second).asBool()) {
                holding += (holding.empty() ? "" : " ") + relation;
            }
        }
        return holding;
    }
};

TEST_F(UmlFactory, NewModelsGetDistinctUris) {
    const Value second = newModel();
    const Value firstUri = model.get("uri");
    // The first model goes before the third is made. A number taken from the count of living
    // models would then repeat: 1, 2, and after the loss of one, 2 again.
    model.call("destroy");

    EXPECT_FALSE(firstUri.isEmpty());
    EXPECT_NE(second.get("uri"), firstUri);
    EXPECT_NE(newModel().get("uri"), second.get("uri"));
}

TEST_F(UmlFactory, MakingAModelLeavesTheAssertionSwitchAsItWas) {
    // The order matters, as the last round leaves the switch on for the tests that follow.
    for (const bool enabled : {false, true}) {
        TQV::DeviantAssertions::enableAssertions(enabled);
        newModel();
        EXPECT_EQ(TQV::DeviantAssertions::sAssertionsEnabled, enabled);
    }
}

TEST_F(UmlFactory, CreatesInItsOwnModelWhichTheHostNeedNotHold) {
    // The model is a temporary without a host handle after this line, so the factory alone has to
    // keep it alive.
    const Value other = factoryOf(newModel());
    const Value package = other.call("createPackage");

    package.get("ownedType").call("append", other.call("createClass"));
    package.get("ownedType").call("append", other.call("createFromString", "Class"));
    EXPECT_RAISES(add(package, "ownedType", "Class"), "another model");
    // The literal comes from the fixture's factory and so lies in a different model than the
    // constraint that would take it.
    EXPECT_RAISES(other.call("createConstraint", create("LiteralNull")), "another model");
}

TEST_F(UmlFactory, NeedsALivingModelButOutlivesIt) {
    EXPECT_RAISES(factoryOf(Value()), "null or destroyed model");
    model.call("destroy");
    EXPECT_RAISES(factoryOf(model), "null or destroyed model");

    // Without its last handle the model is still known to the old factory, which reports it as
    // destroyed. A factory for a new model must not be mistaken for that one.
    model = Value();
    EXPECT_NE(factoryOf(newModel()), factory);
    EXPECT_RAISES(create("Class"), "destroyed");
    EXPECT_RAISES(factory.call("createFromString", "Class"), "destroyed");
}

TEST_F(UmlFactory, IsKeptWithItsModelAndThenOnlyByItsHostObjects) {
    const std::size_t before = TQV::Cleanup::liveObjects();
    Value other = newModel();
    // The handle is dropped at once, so the count below includes a factory that its model keeps.
    // Asking for it again adds no object.
    factoryOf(other);
    const std::size_t kept = TQV::Cleanup::liveObjects();
    Value left = factoryOf(other);
    EXPECT_EQ(TQV::Cleanup::liveObjects(), kept) << "a model has one factory";

    other.call("destroy");
    other = Value();
    // The count is unchanged although the model is destroyed and its handle gone, because the
    // factory handle holds both. Dropping that handle brings the count back to where it started.
    EXPECT_EQ(TQV::Cleanup::liveObjects(), kept) << "the factory keeps its model";
    EXPECT_RAISES(left.call("createClass"), "The model has been destroyed");
    left = Value();
    EXPECT_EQ(TQV::Cleanup::liveObjects(), before);
}

TEST_F(UmlFactory, OneLeftBehindByItsModelStaysItself) {
    Value other = newModel();
    const Value left = factoryOf(other);
    const Value leftView = readOnly(left);
    other.call("destroy");
    other = Value();

    // New factories are made and released in turn so that they may get memory used before; none
    // may equal the one left behind, as a handle or as a read-only view.
    for (int round = 0; round < 4; ++round) {
        const Value next = newModel();
        const Value made = factoryOf(next);
        EXPECT_NE(made, left);
        EXPECT_EQ(relationsOf(readOnly(made), leftView).substr(0, 2), "ne");
        next.call("destroy");
    }
    EXPECT_EQ(readOnly(left), leftView);
    EXPECT_RAISES(left.call("createClass"), "The model has been destroyed");
    EXPECT_RAISES(left.call("createFromString", "Class"), "The model has been destroyed");
    // A value belongs to no model, so it can still be made after the model was destroyed.
    EXPECT_EQ(left.call("createFromString", "Integer", "7").call("toString"), "7");
}

TEST_F(UmlFactory, ANullFactoryCreatesNothing) {
    const std::string refusal = "Cannot access NULL ref. Use isValid() before calling methods at "
                                "../../../../../src/include/uml_metamodel/umlmm/Factory_h:92:";
    // Casting something that is no factory gives a null factory. It replaces the one in the
    // fixture, so create uses it as well.
    factory = host.call("umlmm.Factory.cast", model);

    EXPECT_RAISES(create("Comment"), refusal);
    EXPECT_RAISES(create("Trigger", Value()), refusal);
    EXPECT_RAISES(factory.call("createFromString", "Comment"), refusal);
    // A null factory refuses values too, unlike a factory whose model was destroyed. The
    // conversions below still work and keep their class.
    EXPECT_RAISES(factory.call("createFromString", "Integer", "1"), refusal);
    EXPECT_EQ(factory.call("toTQVObject").className(), "TQV.Object");
    EXPECT_EQ(factory.call("toTQVFactoryObject").className(), "TQV.FactoryObject");
}

// The texts must come back unchanged from toString. The String with a NUL is given its length of 4
// bytes, two for the umlaut in UTF-8, one for the NUL and one for the letter, because it would
// otherwise end at the NUL.
TEST_F(UmlFactory, CreatesValuesFromText) {
    const std::pair<const char*, std::string> cases[]{
        {"Boolean", "true"},       {"Boolean", "false"},       {"Integer", "-2147483648"},
        {"UnlimitedNatural", "*"}, {"UnlimitedNatural", "12"}, {"String", ""},
        {"String", {"ä\0b", 4}},   {"MessageSort", "reply"},   {"AggregationKind", "shared"}};
    for (const auto& [type, text] : cases) {
        const Value value = factory.call("createFromString", type, text);
        EXPECT_EQ(value.call("getMetaType").get("name"), type);
        EXPECT_EQ(value.call("toString"), text);
    }

    const Value element = create("Class");
    // The text is the literal's name in the model, in lower case, while the host method for it
    // starts with a capital.
    element.set("visibility", factory.call("createFromString", "VisibilityKind", "private"));
    EXPECT_EQ(element.get("visibility"), host.call("umlmm.VisibilityKind.Private"));
}

TEST_F(UmlFactory, SaysWhyATextMakesNothing) {
    // Names must match exactly, without prefix and in the right case. Integer and VisibilityKind
    // are value types, which cannot be made without a text.
    for (const std::string name : {"", "class", "umlmm.Class", "Integer", "VisibilityKind"}) {
        EXPECT_RAISES(factory.call("createFromString", name), "no metaclass named '" + name + "'");
    }
    EXPECT_RAISES(factory.call("createFromString", "Class", "x"), "type named 'Class'");

    // A NUL is part of the name or text and makes it a different one, and the message shows it as
    // \0 instead of ending there. The s suffix keeps the NUL in the string.
    const std::pair<Values, std::string> withNul[]{
        {{factory, "Class\0"s}, "no metaclass named 'Class\\0'"},
        {{factory, "\0Cl\0ass"s}, "no metaclass named '\\0Cl\\0ass'"},
        {{factory, "Integer\0"s, "1"}, "type named 'Integer\\0'"},
        {{factory, "Integer", "1\0"s}, "'1\\0' is no Integer"}};
    for (const auto& [inputs, shown] : withNul) {
        EXPECT_RAISES(host.apply("umlmm.Factory.createFromString", inputs), shown);
    }

    // The number 2147483648 is one more than a 32-bit integer can hold. An empty text is a valid
    // String but no number, and Public fails because the literal is spelled public.
    const std::pair<std::string, std::string> cases[]{
        {"Boolean", "yes"},         {"Integer", ""},
        {"Integer", "1x"},          {"Integer", "2147483648"},
        {"UnlimitedNatural", ""},   {"UnlimitedNatural", "-1"},
        {"VisibilityKind", "open"}, {"VisibilityKind", "Public"}};
    for (const auto& [type, text] : cases) {
        EXPECT_RAISES(factory.call("createFromString", type, text), "'" + text + "' is no " + type);
    }
}

TEST_F(UmlFactory, CastsAndConversionsKeepTheFactory) {
    const Value view = readOnly(factory);

    EXPECT_EQ(view.className(), "umlmm.ImmutableFactory");
    // The mutable factory class does not derive from the read-only one, unlike the classes of
    // elements, so a view is made by a cast.
    EXPECT_FALSE(factory.isA("umlmm.ImmutableFactory"));
    EXPECT_RAISES(view.call("createClass"), "createClass");
    // The mutable class has no cast that takes a read-only view, so there is no way back to a
    // factory that can create.
    EXPECT_RAISES(host.call("umlmm.Factory.cast", view), "No signature");
    for (const char* conversion : {"toTQVObject", "toTQVFactoryObject"}) {
        EXPECT_EQ(host.call("umlmm.Factory.cast", factory.call(conversion)), factory);
    }
    for (const char* conversion : {"toTQVImmutableObject", "toTQVImmutableFactoryObject"}) {
        EXPECT_EQ(view.call(conversion), view);
    }
    // An argument that is no factory gives null from both casts, without an error.
    for (const Value& other : {create("Class"), model, Value()}) {
        EXPECT_EQ(host.call("umlmm.Factory.cast", other), Value());
        EXPECT_EQ(readOnly(other), Value());
    }
}

TEST_F(UmlFactory, ReadOnlyViewsCompareByIdentity) {
    const Value first = readOnly(factory);
    const Value second = readOnly(factoryOf(newModel()));

    // Asking for the factory of the same model again gives the same one, so the views are equal.
    // Null compares as less than a factory.
    EXPECT_EQ(relationsOf(first, readOnly(factoryOf(model))), "eq ge le");
    EXPECT_EQ(relationsOf(first, Value()), "ne gt ge");
    EXPECT_EQ(relationsOf(Value(), first), "ne lt le");
    // Which of two factories is the greater is left open, but the two directions must contradict
    // each other.
    EXPECT_THAT((std::array{relationsOf(first, second), relationsOf(second, first)}),
                testing::UnorderedElementsAre("ne gt ge", "ne lt le"));
}

} // namespace
