/*
 * Edits sequences obtained from elements and checks that the model and the sequence stay in step.
 * The parameterized tests run the same edits on four properties that are kept in different ways.
 * The remaining tests cover sequences derived from other properties, which must follow changes
 * made elsewhere and leave alone what they do not show.
 */
#include "tests/platform/umlmm/small_model.h"

namespace {

struct Kind {
    const char *metaclass, *property, *type;
};

/// Stored, stored within a superset, filtered from another property, and kept as relationships.
class LiveSequence : public SmallModel, public testing::WithParamInterface<Kind> {
protected:
    void assign(const Values& elements) {
        owner.set(GetParam().property, sequenceOf(GetParam().type, elements));
    }

    const Value owner = create(GetParam().metaclass);
    // Fetched once, before any edit, and never renewed, so the tests fail if it is a copy of the
    // contents.
    const Value sequence = owner.get(GetParam().property);
    const Value a = named(GetParam().type, "a");
    const Value b = named(GetParam().type, "b");
    const Value c = named(GetParam().type, "c");
    const Value d = named(GetParam().type, "d");
};

// The property name becomes part of the test name and must therefore differ between the kinds.
INSTANTIATE_TEST_SUITE_P(Kinds, LiveSequence,
                         testing::Values(Kind{"Class", "ownedAttribute", "Property"},
                                         Kind{"Operation", "precondition", "Constraint"},
                                         Kind{"Package", "nestedPackage", "Package"},
                                         Kind{"Class", "superClass", "Class"}),
                         [](const auto& info) { return std::string(info.param.property); });

TEST_P(LiveSequence, EditsReachTheModelInOrder) {
    const auto contents = [&] { return read(owner, GetParam().property); };
    sequence.call("append", c);
    sequence.call("push_front", a);
    // Positions count from 1: inserting b at 2 into a, c gives a, b, c. The append of a after it
    // has no effect, because a is already there.
    sequence.call("insert", 2, b);
    sequence.call("append", a);
    EXPECT_EQ(contents(), "a b c");
    sequence.call("replace", 2, d);
    EXPECT_EQ(contents(), "a d c");
    EXPECT_EQ(ask(sequence, "removeAll", b), "0");
    EXPECT_EQ(ask(sequence, "removeAll", d), "1");
    sequence.call("pop_front");
    EXPECT_EQ(contents(), "c");
    c.call("destroy");
    EXPECT_EQ(shown(sequence), "");
}

TEST_P(LiveSequence, AssignmentReplacesTheContents) {
    assign({a, b, c});
    // The second c is dropped and the first one sets the position. Below, the sequence is assigned
    // to its own property, which must not empty it before it has been read.
    assign({c, d, a, c});
    EXPECT_EQ(shown(sequence), "c d a");
    owner.set(GetParam().property, sequence);
    EXPECT_EQ(shown(sequence), "c d a");

    const Value copy = create(GetParam().metaclass);
    // Where the property contains its elements, they leave the source while it is being read, and
    // none may be skipped.
    copy.set(GetParam().property, sequence);
    EXPECT_EQ(read(copy, GetParam().property), "c d a");
}

using LiveDerivedSequence = SmallModel;

TEST_F(LiveDerivedSequence, AssignmentLeavesWhatItDoesNotShow) {
    const Value package = create("Package");
    add(package, "packagedElement", "Class", "old");
    add(package, "packagedElement", "Package", "nested");
    package.set("ownedType", sequenceOf("Type", {named("Class", "new")}));
    // The nested package is not a type, so ownedType does not show it and the assignment leaves it
    // in place. Only the old class is replaced.
    EXPECT_EQ(read(package, "packagedElement"), "nested new");

    const Value heir = create("Class");
    const Value kept = create("Generalization", heir, named("Class", "base"));
    heir.set("superClass", sequenceOf("Class", {named("Class", "mixin"), kept.get("general")}));
    // The superclass base is kept by the assignment, so its generalization must remain the same
    // element and only move behind the new one for mixin.
    EXPECT_EQ(heir.get("generalization").call("back"), kept);
}

TEST_F(LiveDerivedSequence, ItFollowsChangesToOtherElements) {
    const Value base = create("Class");
    const Value heir = create("Class");
    const Value members = heir.get("member");
    const Value parts = base.get("part");
    const Value features = base.get("feature");
    const auto all = [&] { return shown(members) + "," + shown(parts) + "," + shown(features); };
    put(heir, "general", base);
    EXPECT_EQ(all(), ",,");

    const Value wheel = add(base, "ownedAttribute", "Property", "wheel");
    EXPECT_EQ(all(), "wheel,,wheel");
    wheel.set("isComposite", true);
    makePrivate(wheel);
    // Being private removes the attribute from what the heir inherits, but not from the parts and
    // features of its owner.
    EXPECT_EQ(all(), ",wheel,wheel");
}

} // namespace
