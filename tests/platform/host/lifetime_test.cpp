/*
 * Checks when native instances are destroyed and what remains of a host object afterwards. The
 * first tests use a hand-made class, whose death counter and last key show each step of binding,
 * sharing and release. The later ones run the real plug-in in a host of their own, so that they
 * can shut it down, start a second one or make a load fail while the test goes on. Values that
 * outlive their host must answer with an error.
 */
#include "tests/platform/host/hand_made.h"

#include <optional>

namespace {

using namespace hand_made;
using HostObjectLifetime = Fixture;
using testing::ElementsAre;

TEST_F(HostObjectLifetime, TheLastReleaseDestroysTheInstanceOnce) {
    const Class& thing = declare("Thing");
    Value first = host.call("Thing");
    Value copy = first;
    // The row refers to the same object twice, yet this makes neither a second entry among the
    // live objects nor a second death.
    Value row = Value::row({first, first});

    first = copy = Value();
    EXPECT_EQ(thing.deaths, 0);
    EXPECT_THAT(host.liveObjects(), ElementsAre("Thing"));

    row = Value();
    EXPECT_EQ(thing.deaths, 1);
}

TEST_F(HostObjectLifetime, AKeyHasOneObjectAndANullKeyAnEmptyValueOfItsClass) {
    // Both variables are captured by reference, so each call of Thing.find uses the key set just
    // before it. isNew starts as true so that the first check proves it was written.
    void* key = nullptr;
    bool isNew = true;
    const Class& thing = declare("Thing", {}, [&](ZAZClass& c) {
        addMethod(c, "f", 1, "Thing");
        c.addMethod(std::make_unique<Record>(
            "find", "Thing", nullptr, Types{}, MethodAttributes::isStatic, [&](ZAZValue& output) {
                output = BindingRegistry::announce(key, interned("Thing"), isNew);
            }));
    });

    const Value none = host.call("Thing.find");
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(isNew);
    EXPECT_EQ(none.className(), "Thing");
    // The empty value still carries its class, so a method can be found for it.
    EXPECT_EQ(none.call("f"), 1);

    const Value constructed = host.call("Thing");
    // The constructor has bound this key already, so announcing it again must lead to the same
    // object.
    key = thing.lastKey;
    EXPECT_EQ(host.call("Thing.find"), constructed);
    EXPECT_FALSE(isNew);

    // An unknown key gets a new object. Nothing keeps the returned value, so it dies at the end of
    // the comparison and accounts for the single death, while the constructed object lives on.
    key = new int;
    EXPECT_NE(host.call("Thing.find"), constructed);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(thing.deaths, 1);
}

TEST_F(HostObjectLifetime, AFailedConstructorLeavesNoObject) {
    const Class& thing = declare("Thing", {}, [](ZAZClass& c) {
        const auto addConstructor = [&](const char* argument, Record::Body body) {
            c.addMethod(std::make_unique<Record>("Thing", "Thing", nullptr, Types{argument},
                                                 MethodAttributes::none, std::move(body)));
        };
        // This constructor binds no key. The output already holds an element, but one without a
        // native instance, so there is nothing to destroy and the count stays at 0.
        addConstructor("logical scalar", [](ZAZValue& output) {
            EXPECT_EQ(cosiGetArrayElement(output.array, 0)->getNativeKey(interned("Thing")),
                      nullptr);
        });
        // Here the key is bound before the exception. The instance must then be destroyed, and
        // exactly once, although the caller never received the object.
        addConstructor("int32 scalar", [](ZAZValue& output) {
            BindingRegistry::announceForConstructor(new int, interned("Thing"), output.array, true);
            throw std::runtime_error("too late");
        });
    });

    EXPECT_RAISES(host.call("Thing", true), "The constructor of Thing made no object");
    EXPECT_EQ(thing.deaths, 0);
    EXPECT_RAISES(host.call("Thing", 1), "too late");
    EXPECT_EQ(thing.deaths, 1);
}

TEST(HostLifetime, ObjectsAliveAtShutdownAreNamedAndExpire) {
    // The optional allows the host to be destroyed in the middle of the test while the values are
    // still held.
    std::optional<xobj::Host> host(std::in_place, KVUML_PLUGIN);
    const Value model = host->call("umlmm.Factory.createNewModel");
    const Value factory = host->call("umlmm.Factory.createNewFactory", model);
    const Value package = factory.call("createPackage");
    const Value contents = package.get("packagedElement");
    contents.call("append", factory.call("createClass"));
    const std::vector<Value> survivors{model,
                                       factory,
                                       package,
                                       contents,
                                       host->call("umlmm.Package.MetaProperty"),
                                       host->call("umlmm.SequenceOfInteger.make", model),
                                       package.get("visibility")};
    const std::vector<std::string> names = host->liveObjects();
    // The appended class is missing from the list, because its host object was a temporary. Only
    // the seven values held here count.
    ASSERT_EQ(names.size(), survivors.size());

    testing::internal::CaptureStderr();
    host.reset();
    const std::string report = testing::internal::GetCapturedStderr();

    for (const std::string& name : names) {
        EXPECT_THAT(report, testing::HasSubstr("a " + name + " is still alive"));
    }
    for (const Value& survivor : survivors) {
        EXPECT_RAISES(survivor.call("size"), "expired object");
        EXPECT_RAISES(survivor.get("name"), "expired object");
    }
    // A new host does not revive the values of the old one. Passed alone, the model is reported as
    // expired; inside a row it fits no signature either.
    host.emplace(KVUML_PLUGIN);
    EXPECT_RAISES(host->call("umlmm.Class", model), "argument 1 is expired object");
    EXPECT_RAISES(host->call("umlmm.Class", Value::row({model})), "No signature");
}

TEST(HostLifetime, ASecondHostIsRefusedAndTheFirstGoesOn) {
    xobj::Host host(KVUML_PLUGIN);

    // The refusal comes as an exception from the constructor, and the running host must still
    // answer calls afterwards.
    EXPECT_RAISES(xobj::Host{KVUML_PLUGIN}, "already running");

    EXPECT_EQ(host.call("umlmm.MetaPackage").className(), "TQV.ImmutablePackage");
}

TEST(HostLifetime, APlugInThatCannotBeLoadedSaysWhy) {
    xobj::Host host;

    EXPECT_RAISES(host.load("libkvabsent.so"), "libkvabsent.so: cannot open shared object file");
    // This library is found but lacks the entry point, whose name ends like that of the library:
    // libkvplatform.so is asked for ZKInitialize_platform. After both failures the same host can
    // still load a working plug-in.
    EXPECT_RAISES(host.load("libkvplatform.so"), "undefined symbol: ZKInitialize_platform");

    host.load(KVUML_PLUGIN);
    EXPECT_EQ(host.call("umlmm.MetaPackage").className(), "TQV.ImmutablePackage");
}

} // namespace
