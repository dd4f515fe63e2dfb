/*
 * Checks when and how the host defines its classes. A declared class is known by name at once, but
 * its definition function runs when the class is first needed, superclasses included. A definition
 * that fails leaves no trace and is tried again at the next use, whereas a package whose start-up
 * fails keeps what it had added and is not started again.
 */
#include "tests/platform/host/hand_made.h"

namespace {

using namespace hand_made;
using HostClassDefinition = Fixture;

TEST_F(HostClassDefinition, AClassIsDefinedOnceAndOnlyWhenNeeded) {
    const Class& sub =
        declare("Sub", {"Base"}, [](ZAZClass& c) { addMethod(c, "f", 1, "Sub", {"Mentioned"}); });
    const Class& base = declare("Base");
    const Class& mentioned = declare("Mentioned");
    EXPECT_THAT(host.classNames(""), testing::ElementsAre("Sub", "Base", "Mentioned"));
    EXPECT_EQ(sub.definitions + base.definitions, 0);

    // Creating a Sub defines Base as well. The type Mentioned occurs in a signature, and even a
    // call with null for that argument does not define it.
    host.call("Sub").call("f", Value());
    host.call("Sub");
    host.call("Base");

    EXPECT_EQ(sub.definitions, 1);
    EXPECT_EQ(base.definitions, 1);
    EXPECT_EQ(mentioned.definitions, 0);
}

TEST_F(HostClassDefinition, AFailedDefinitionLeavesNothingAndIsTriedAgain) {
    bool fails = true;
    declare("Sub", {"Base"});
    declare("Base", {}, [&](ZAZClass& c) {
        // The method answers 1 in the failed attempt and 2 in the next. One method that answers 2
        // shows that the first was discarded.
        addMethod(c, "f", fails ? 1 : 2, "Base");
        if (fails) {
            throw std::runtime_error("not today");
        }
    });
    EXPECT_RAISES(host.call("Sub"), "not today");
    EXPECT_RAISES(host.list("Base"), "not today");

    fails = false;

    EXPECT_EQ(host.call("Sub").call("f"), 2);
    EXPECT_EQ(host.list("Base").methods.size(), 1U);
    EXPECT_THAT(host.list("Sub").superclasses, testing::ElementsAre("Base"));
}

// Either end of the circle reports itself as the class it needs. A missing superclass is no
// lasting fault: once Late is declared, Orphan can be created.
TEST_F(HostClassDefinition, AMissingOrCircularSuperclassIsRefused) {
    declare("Hen", {"Egg"});
    declare("Egg", {"Hen"});
    declare("Orphan", {"Late"});

    EXPECT_RAISES(host.call("Hen"), "class Hen needs that class itself");
    EXPECT_RAISES(host.call("Egg"), "class Egg needs that class itself");
    EXPECT_RAISES(host.call("Orphan"), "Unknown class 'Late'");
    declare("Late");
    EXPECT_TRUE(host.call("Orphan").isA("Late"));
}

TEST_F(HostClassDefinition, ASignatureWithTooManyOrNamelessTypesIsRefused) {
    // Five types are one more than a signature may have.
    declare("Wide", {}, [](ZAZClass& c) { addMethod(c, "f", 0, nullptr, Types(5, "Wide")); });
    declare("Vague", {}, [](ZAZClass& c) { addMethod(c, "f", 0, "Vague", {""}); });

    EXPECT_RAISES(host.list("Wide"), "at most four argument types");
    EXPECT_RAISES(host.list("Vague"), "needs a name for each of its types");
}

TEST_F(HostClassDefinition, AFailedPackageStartUpKeepsItsClassesAndIsNotRetried) {
    struct Failing final : xobj::ZAZPackageInfo {
        const char* getName() const override { return "half"; }
        void initializePackage(xobj::ZAZPackage* package) override {
            package->addClassInfo(std::make_unique<Class>("First", Types{}, nullptr), 2);
            throw std::runtime_error("no second class");
        }
    };
    xobj::ZAZPackage::addPackage(std::make_unique<Failing>());

    // Adding the package does not start it; asking for its names does. A second start would throw
    // again, so the list in the next call shows that there was none.
    EXPECT_RAISES(host.classNames("half"), "no second class");
    EXPECT_THAT(host.classNames("half"), testing::ElementsAre("half.First"));
}

} // namespace
