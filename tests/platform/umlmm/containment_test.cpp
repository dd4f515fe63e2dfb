/*
 * Exercises ownership: moving, removing, replacing and destroying elements, and edits that must be
 * refused. An element has at most one owner, so putting it somewhere takes it out of its former
 * place, and an owner can never end up inside itself. Tests of refusals compare a snapshot taken
 * before the edit with one taken after it, which shows that a failed edit leaves owners and order
 * as they were. Several tests also hold on to a sequence across an edit to see that it follows the
 * model.
 */
#include "tests/platform/umlmm/small_model.h"

namespace {

using Containment = SmallModel;

TEST_F(Containment, AddingAnElementElsewhereMovesIt) {
    const Value first = create("Package");
    const Value second = create("Package");
    const Value order = add(first, "packagedElement", "Class", "Order");

    // The append goes through ownedType, yet the class also shows up in packagedElement, and the
    // first package loses it without being touched directly.
    second.get("ownedType").call("append", order);

    EXPECT_EQ(order.get("owner"), second);
    EXPECT_EQ(namesIn(first.get("ownedElement")), "");
    EXPECT_EQ(namesIn(second.get("packagedElement")), "Order");
}

TEST_F(Containment, ACycleIsRefusedAndChangesNothing) {
    const Value root = create("Package");
    const Value outer = add(root, "packagedElement", "Package");
    const Value inner = add(outer, "packagedElement", "Package");

    // The cycle is tried from both sides: by setting the owner of an element, and by appending to
    // the contents of one. The second call offers the package to itself, the shortest cycle there
    // is.
    EXPECT_RAISES(outer.set("nestingPackage", inner), "itself or one of its owners");
    EXPECT_RAISES(outer.get("packagedElement").call("append", outer),
                  "itself or one of its owners");

    EXPECT_EQ(outer.get("owner"), root);
}

TEST_F(Containment, AMoveLeavesNoTraceInTheFormerOwner) {
    struct Place {
        const char *owner, *property;
    };
    // Each entry lists the places that can hold one kind of element. Some are narrower views of a
    // wider property and some hold a single value, so a move has to clear different kinds of
    // storage.
    const std::vector<std::pair<const char*, std::vector<Place>>> cases{
        {"Property",
         {{"Class", "ownedAttribute"},
          {"DataType", "ownedAttribute"},
          {"Signal", "ownedAttribute"},
          {"Interface", "ownedAttribute"},
          {"Property", "qualifier"}}},
        {"Constraint",
         {{"Operation", "precondition"},
          {"Operation", "bodyCondition"},
          {"Package", "ownedRule"},
          {"Activity", "postcondition"},
          {"Package", "packagedElement"},
          {"Extend", "condition"}}},
        {"Activity",
         {{"Class", "classifierBehavior"},
          {"Class", "nestedClassifier"},
          {"Package", "ownedType"},
          {"Component", "packagedElement"}}},
        {"Parameter",
         {{"Operation", "ownedParameter"},
          {"Reception", "ownedParameter"},
          {"Activity", "ownedParameter"}}},
        {"Substitution", {{"Class", "substitution"}, {"Package", "packagedElement"}}},
        {"ElementImport", {{"Profile", "metaclassReference"}, {"Class", "elementImport"}}},
    };
    for (const auto& [metaclass, places] : cases) {
        for (const Place& from : places) {
            // Every ordered pair is tried, a place with itself included, which then moves the
            // element between two owners of the same kind. Five places for a property give 25
            // moves, and the whole table gives 25 + 36 + 16 + 9 + 4 + 4 = 94.
            for (const Place& to : places) {
                SCOPED_TRACE(std::string(from.property) + " to " + to.owner + "." + to.property);
                const Value former = named(from.owner, "former");
                const Value next = named(to.owner, "next");
                const Value element = create(metaclass);
                // Taken before the element arrives, so that the former owner can be compared with
                // its untouched state after the element has left.
                const std::string empty = snapshot({former});

                put(former, from.property, element);
                put(next, to.property, element);

                EXPECT_EQ(element.get("owner"), next);
                // An element without a name is shown as its metaclass, so this expects exactly one
                // owned element of that kind.
                EXPECT_EQ(read(next, "ownedElement"), metaclass);
                EXPECT_EQ(snapshot({former}), empty);
                // The former owner's name serves as a marker: if the element still referred to it
                // anywhere in its snapshot, the name would appear there.
                EXPECT_THAT(snapshot({element}), testing::Not(testing::HasSubstr("former")));
            }
        }
    }
}

TEST_F(Containment, WhatIsRemovedOrReplacedLivesOnWithItsContents) {
    const Value package = create("Package");
    const Value order = add(package, "packagedElement", "Class", "Order");
    const Value total = add(order, "ownedAttribute", "Property", "total");
    const Value zero = create("LiteralInteger");
    total.set("defaultValue", zero);

    package.get("packagedElement").call("clear");
    // Setting a single-valued containment again releases the old value, which is left without an
    // owner but still usable. The class was removed from its package just before and must still
    // accept changes to its own contents.
    total.set("defaultValue", create("LiteralNull"));

    EXPECT_EQ(read(order, "owner"), "");
    EXPECT_EQ(read(zero, "owner"), "");
    EXPECT_EQ(ask(order, "allOwnedElements"), "total LiteralNull");
}

TEST_F(Containment, DestroyTakesTheContentsAndEveryReferenceToThem) {
    const Value root = named("Package", "root");
    const Value doomed = add(root, "packagedElement", "Package", "doomed");
    const Value base = add(doomed, "packagedElement", "Class", "Base");
    const Value end = add(base, "ownedAttribute", "Property", "end");
    const Value heir = add(root, "packagedElement", "Class", "Heir");
    const Value attribute = add(heir, "ownedAttribute", "Property", "attribute");
    const Value association = add(root, "packagedElement", "Association", "association");
    const Value usage = add(root, "packagedElement", "Usage", "usage");
    const Value generalization = create("Generalization", heir, base);
    attribute.set("type", base);
    end.set("type", heir);
    end.set("association", association);
    put(usage, "client", base);
    put(usage, "supplier", heir);
    // Both sequences are fetched before the destruction and used again after it. The one on the
    // surviving heir must become empty, while the one on the destroyed base must raise.
    const Value inherited = heir.get("inheritedMember");
    const Value attributes = base.get("ownedAttribute");
    ASSERT_EQ(shown(inherited), "end");

    doomed.call("destroy");

    // The package, the class in it and that class's attribute are all gone, although only the
    // package was destroyed. Only isvalid may still be called on them; reading, querying or
    // referring to them raises.
    for (const Value& gone : {doomed, base, end}) {
        EXPECT_FALSE(gone.call("isvalid").asBool());
        EXPECT_RAISES(gone.get("name"), "destroyed");
        EXPECT_RAISES(gone.call("allOwnedElements"), "destroyed");
        EXPECT_RAISES(put(usage, "client", gone), "destroyed");
    }
    EXPECT_RAISES(attributes.call("size"), "destroyed");
    EXPECT_RAISES(attributes.call("append", attribute), "destroyed");
    EXPECT_EQ(read(root, "member"), "Heir association usage");
    EXPECT_EQ(read(usage, "relatedElement"), "Heir");
    EXPECT_EQ(read(attribute, "type"), "");
    EXPECT_EQ(read(association, "memberEnd"), "");
    // The generalization belongs to the surviving heir, so it stays and merely loses its general
    // end.
    EXPECT_EQ(read(generalization, "general"), "");
    EXPECT_EQ(shown(inherited), "");
}

TEST_F(Containment, AnotherModelsElementIsReferredToButNeverContained) {
    const Value library = host.call("umlmm.Factory.createNewModel");
    const Value foreign = host.call("umlmm.Activity", library);
    const Value package = create("Package");
    const Value order = add(package, "packagedElement", "Class", "Order");
    // Includes elements of both models, since a refused move must leave the foreign side unchanged
    // too.
    const std::string before = snapshot({foreign, package, order});

    EXPECT_RAISES(put(package, "ownedType", foreign), "another model");
    EXPECT_RAISES(foreign.set("package", package), "another model");
    EXPECT_RAISES(order.set("classifierBehavior", foreign), "another model");
    EXPECT_RAISES(create("Generalization", foreign, order), "another model");
    EXPECT_EQ(snapshot({foreign, package, order}), before);

    // A superclass is a reference and not a containment, so it may cross models. Destroying the
    // foreign element must still clear the reference held here.
    put(order, "superClass", foreign);
    EXPECT_EQ(order.get("superClass").call("front"), foreign);
    // The query hands out immutable elements, so the expected element is converted before the
    // comparison.
    EXPECT_EQ(order.call("allParents").call("front"), foreign.call("asImmutable"));
    foreign.call("destroy");
    EXPECT_EQ(read(order, "superClass"), "");
}

TEST_F(Containment, AnAssignmentRefusedHalfWayRestoresEveryOwnerAndOrder) {
    const Value root = named("Package", "root");
    const Value first = add(root, "packagedElement", "Class", "first");
    const Value inner = add(root, "packagedElement", "Package", "inner");
    const Value last = add(root, "packagedElement", "Class", "last");
    const Value kept = add(inner, "packagedElement", "Class", "kept");
    const Value dropped = add(inner, "packagedElement", "Class", "dropped");
    const Value other = add(inner, "packagedElement", "Class", "other");
    const Values elements{root, first, inner, last, kept, dropped, other};
    const std::string before = snapshot(elements);

    // The list mixes elements from the outer package with ones already inside, changes their order
    // and leaves out dropped. Only root, at the end, is refusable, because it owns inner. Undoing
    // the assignment therefore has to restore two packages and bring dropped back to its place
    // between kept and other.
    EXPECT_RAISES(inner.set("packagedElement",
                            sequenceOf("PackageableElement", {last, kept, first, other, root})),
                  "itself or one of its owners");

    EXPECT_EQ(snapshot(elements), before);
}

TEST_F(Containment, ALongListRefusedHalfWayKeepsItsOrderAndFindsEveryElement) {
    const Value package = create("Package");
    Values classes;
    for (int i = 0; i < 100; ++i) {
        classes.push_back(add(package, "packagedElement", "Class", std::to_string(i)));
    }
    const std::string names = read(package, "packagedElement");
    // Looking for an element that many refer to, half-way, makes the shortened list keep a table.
    const Value popular = named("Class", "popular");
    for (int i = 0; i < 20; ++i) {
        create("Property").set("type", popular);
    }
    // Twenty of the hundred classes stay, a class from outside joins them, and the package itself
    // comes last to force the refusal. The eighty classes left out must all return in their old
    // positions.
    Values wanted(classes.begin(), classes.begin() + 20);
    wanted.push_back(popular);
    wanted.push_back(package);

    EXPECT_RAISES(package.set("packagedElement", sequenceOf("PackageableElement", wanted)),
                  "itself or one of its owners");

    const Value contents = package.get("packagedElement");
    EXPECT_EQ(shown(contents), names);
    // Appending a class that is already there changes nothing. If the restored list failed to find
    // one of them, it would appear twice or move to the end, and the names below would differ.
    for (const Value& element : classes) {
        contents.call("append", element);
    }
    put(package, "packagedElement", popular);
    EXPECT_EQ(shown(contents), names + " popular");
    // A result of 1 for each class shows that it can be found and is held exactly once.
    for (const Value& element : classes) {
        EXPECT_EQ(ask(contents, "removeAll", element), "1");
    }
    EXPECT_EQ(shown(contents), "popular");
}

} // namespace
