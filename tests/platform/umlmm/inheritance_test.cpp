/*
 * Checks what classifiers get from their ancestors and when one element may stand in for another.
 * Most tests start from a diamond of four classes and add attributes, redefinitions or further
 * generalizations to it. Expected strings depend on the order in which the generals were added,
 * Left before Right, and on a walk that visits near ancestors before distant ones. A member or
 * ancestor reached by several ways is listed once.
 */
#include "tests/platform/umlmm/small_model.h"

namespace {

/// A diamond: Left and Right specialize Top, and Bottom specializes both.
class Inheritance : public SmallModel {
protected:
    // The four classes are members with initializers, so they already exist when this body links
    // them.
    Inheritance() {
        put(left, "general", top);
        put(right, "general", top);
        bottom.set("superClass", sequenceOf("Class", {left, right}));
    }

    Value attributeOf(const Value& owner, const char* name) const {
        return add(owner, "ownedAttribute", "Property", name);
    }

    const Value top = named("Class", "Top");
    const Value left = named("Class", "Left");
    const Value right = named("Class", "Right");
    const Value bottom = named("Class", "Bottom");
};

TEST_F(Inheritance, AClassifierConformsToItselfAndItsAncestors) {
    EXPECT_EQ(ask(bottom, "parents"), "Left Right");
    // Top is reachable through both Left and Right but appears once, after both of them.
    EXPECT_EQ(ask(bottom, "allParents"), "Left Right Top");
    EXPECT_EQ(ask(bottom, "conformsTo", top), "true");
    EXPECT_EQ(ask(bottom, "conformsTo", bottom), "true");
    EXPECT_EQ(ask(top, "conformsTo", bottom), "false");
    EXPECT_EQ(ask(left, "conformsTo", right), "false");
    EXPECT_EQ(ask(create("Component"), "maySpecializeType", top), "true");
    EXPECT_EQ(ask(top, "maySpecializeType", create("Component")), "false");
    EXPECT_RAISES(top.call("conformsTo", Value()), "NULL");
}

TEST_F(Inheritance, MembersAreInheritedOnceUnlessPrivateOrRedefined) {
    const Value id = attributeOf(top, "id");
    const Value secret = attributeOf(top, "secret");
    makePrivate(secret);
    add(right, "nestedClassifier", "Class", "Nested");
    EXPECT_EQ(read(bottom, "inheritedMember"), "id Nested");
    EXPECT_EQ(read(bottom, "feature"), "");
    // Nested is inherited too, but a class is not a feature, so only the attribute remains.
    EXPECT_EQ(ask(bottom, "allFeatures"), "id");
    EXPECT_EQ(ask(top, "inheritableMembers", bottom), "id");
    EXPECT_EQ(ask(bottom, "hasVisibilityOf", id), "true");
    EXPECT_EQ(ask(bottom, "hasVisibilityOf", secret), "false");

    put(attributeOf(left, "key"), "redefinedProperty", id);
    const Value both = sequenceOf("NamedElement", {id, secret});
    // Left has a member that redefines id, so id drops out. The private attribute stays, because
    // inherit removes what is redefined and does not look at visibility.
    EXPECT_EQ(ask(left, "inherit", both), "secret");
    EXPECT_EQ(ask(right, "inherit", both), "id secret");
    // Left's redefinition hides id only on the way through Left. Right still passes it on, after
    // its own Nested, so Bottom has both key and id until Right is removed from its generals.
    EXPECT_EQ(read(bottom, "inheritedMember"), "key Nested id");
    bottom.get("general").call("pop_back");
    EXPECT_EQ(read(bottom, "inheritedMember"), "key");
}

TEST_F(Inheritance, WhatOneWayRedefinesComesByAnother) {
    const Value id = attributeOf(top, "id");
    const Value narrow = named("Class", "Narrow");
    const Value wide = named("Class", "Wide");
    const Value heir = named("Class", "Heir");
    put(narrow, "general", right);
    put(wide, "general", right);
    heir.set("superClass", sequenceOf("Class", {left, narrow, wide}));
    put(attributeOf(left, "leftId"), "redefinedProperty", id);
    put(attributeOf(narrow, "narrowId"), "redefinedProperty", id);

    // Left and Narrow each replace id with an attribute of their own, but Wide passes on the
    // original that it gets from Right and Top. One open way is enough, so id arrives as well.
    EXPECT_EQ(read(heir, "inheritedMember"), "leftId narrowId id");
    EXPECT_EQ(read(narrow, "inheritedMember"), "");
}

TEST_F(Inheritance, WalksEndOnACycle) {
    attributeOf(top, "t");
    attributeOf(right, "r");
    attributeOf(bottom, "b");
    // Top now specializes its own descendant, and Left specializes itself, which gives one long
    // cycle and one of length one.
    put(top, "general", bottom);
    put(left, "general", left);

    // The walk returns to its start, so Top is among its own ancestors, in last place.
    EXPECT_EQ(ask(top, "allParents"), "Bottom Left Right Top");
    EXPECT_EQ(ask(left, "conformsTo", right), "true");
    EXPECT_EQ(ask(left, "conformsTo", create("Class")), "false");
    EXPECT_EQ(read(left, "inheritedMember"), "t b r");
    // Top's own attribute is left out although Top is its own ancestor: what a class already owns
    // is not inherited.
    EXPECT_EQ(read(top, "inheritedMember"), "b r");
}

TEST_F(Inheritance, ARedefinitionNeedsAMoreSpecificContext) {
    const Value general = attributeOf(top, "general");
    const Value specific = attributeOf(bottom, "specific");
    // The query is asked of the redefining element and takes the redefined one. Bottom is below
    // Top, so this direction holds; the reverse fails, and so do two attributes of the same class.
    EXPECT_EQ(ask(specific, "isRedefinitionContextValid", general), "true");
    EXPECT_EQ(ask(general, "isRedefinitionContextValid", specific), "false");
    EXPECT_EQ(ask(general, "isRedefinitionContextValid", attributeOf(top, "sibling")), "false");
}

TEST_F(Inheritance, AConsistentPropertyOnlyNarrows) {
    struct Case {
        const char* property;
        Value wide, narrow;
    };
    // Each row gives the wider value first. The question is put to the wider property with the
    // narrower one as its argument, so an upper bound of 3 is consistent with an unlimited one but
    // not the other way round.
    for (const Case& c : std::vector<Case>{{"type", top, bottom},
                                           {"lower", 0, 1},
                                           {"upper", "*", "3"},
                                           {"isDerived", false, true},
                                           {"isComposite", false, true}}) {
        const Value wide = create("Property");
        const Value narrow = create("Property");
        wide.set(c.property, c.wide);
        narrow.set(c.property, c.narrow);
        EXPECT_EQ(ask(wide, "isConsistentWith", narrow), "true") << c.property;
        EXPECT_EQ(ask(narrow, "isConsistentWith", wide), "false") << c.property;
    }
    EXPECT_EQ(ask(create("Property"), "isConsistentWith", create("Operation")), "false");

    const Value open = create("Property");
    // The bound is now an expression without a behavior, so it yields no number to compare, and
    // the properties still count as consistent.
    open.set("upperValue", create("OpaqueExpression"));
    EXPECT_EQ(ask(create("Property"), "isConsistentWith", open), "true");
}

TEST_F(Inheritance, AConsistentOperationHasConformingParameters) {
    const Value wide = create("Operation");
    const Value narrow = create("Operation");
    wide.set("type", top);
    narrow.set("type", left);
    EXPECT_EQ(ask(wide, "isConsistentWith", narrow), "true");
    EXPECT_EQ(ask(narrow, "isConsistentWith", wide), "false");
    // One more parameter is enough to break the consistency that held when only the types
    // differed.
    add(narrow, "ownedParameter", "Parameter");
    EXPECT_EQ(ask(wide, "isConsistentWith", narrow), "false");
}

} // namespace
