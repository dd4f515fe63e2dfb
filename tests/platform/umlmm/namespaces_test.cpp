/*
 * Covers names and visibility across namespaces: qualified names, package and element imports,
 * aliases, hiding and collisions. The tests build small packages with the helpers, connect them by
 * imports and ask which members arrive and under what name. An imported element is left out if an
 * owned member hides it or another import collides with it, and only public members and public
 * imports are passed on. Imports may form cycles, so results must not depend on where a walk
 * enters one.
 */
#include "tests/platform/umlmm/small_model.h"

namespace {

class Namespaces : public SmallModel {
protected:
    /// With a class for each name.
    Value packageOf(const std::vector<const char*>& names) const {
        Value package = create("Package");
        for (const char* name : names) {
            add(package, "ownedType", "Class", name);
        }
        return package;
    }

    // The package must own at least one type. The classes come in the order of the names given to
    // packageOf.
    static Value firstIn(const Value& package) { return package.get("ownedType").call("front"); }

    Value import(const Value& space, const Value& package) const {
        return create("PackageImport", space, package);
    }

    Value importAs(const Value& space, const Value& element, const char* alias) const {
        // The element comes before the importing namespace here, whereas the package import above
        // takes the namespace first.
        Value made = create("ElementImport", element, space);
        made.set("alias", alias);
        return made;
    }
};

TEST_F(Namespaces, AnElementKnowsWhereItIs) {
    const Value root = named("Model", "Shop");
    const Value sales = add(root, "nestedPackage", "Package", "Sales");
    const Value order = add(sales, "ownedType", "Class", "Order");
    const Value total = add(order, "ownedAttribute", "Property", "total");
    const Value qualifier = add(total, "qualifier", "Property", "key");

    EXPECT_EQ(read(total, "qualifiedName"), "Shop::Sales::Order::total");
    EXPECT_EQ(ask(total, "separator"), "::");
    EXPECT_EQ(ask(total, "allNamespaces"), "Order Sales Shop");
    EXPECT_EQ(ask(total, "allOwningPackages"), "Sales Shop");
    EXPECT_EQ(ask(root, "allOwnedElements"), "Sales Order total key");
    // The key is owned by an attribute, which is not a namespace, so it has an owner but no
    // namespace.
    EXPECT_EQ(read(qualifier, "namespace"), "");
    EXPECT_EQ(ask(root, "mustBeOwned"), "false");
    EXPECT_EQ(ask(order, "mustBeOwned"), "true");

    sales.set("name", Value());
    // One unnamed package on the way up is enough to leave everything below it without a qualified
    // name.
    EXPECT_EQ(read(total, "qualifiedName"), "");
}

TEST_F(Namespaces, OnlyWhatIsPublicIsPassedOn) {
    const Value middle = packageOf({"Secret", "Own"});
    const Value open = packageOf({"Open"});
    const Value closed = packageOf({"Closed"});
    makePrivate(firstIn(middle));
    import(middle, open);
    makePrivate(import(middle, closed));
    makePrivate(importAs(middle, named("Class", "Borrowed"), ""));
    const Value user = create("Class");
    import(user, middle);

    // Privacy does not matter inside the importing package, so all three arrive. The element
    // import is listed first although it was made last.
    EXPECT_EQ(read(middle, "importedMember"), "Borrowed Open Closed");
    // Secret is private itself, while Closed and Borrowed came by private imports, so two names
    // remain. The class that imports middle below gets the same two.
    EXPECT_EQ(ask(middle, "visibleMembers"), "Own Open");
    EXPECT_EQ(ask(middle, "makesVisible", firstIn(open)), "true");
    EXPECT_EQ(ask(middle, "makesVisible", firstIn(closed)), "false");
    EXPECT_EQ(ask(middle, "makesVisible", firstIn(middle)), "false");
    EXPECT_EQ(ask(middle, "makesVisible", middle.get("ownedType").call("back")), "true");
    EXPECT_EQ(read(user, "member"), "Own Open");
    EXPECT_EQ(read(user, "ownedMember"), "");
}

TEST_F(Namespaces, AnAliasReplacesTheNameAndIsPassedOn) {
    const Value library = packageOf({"Money"});
    const Value money = firstIn(library);
    const Value middle = create("Package");
    const Value user = create("Package");
    import(middle, library);
    import(user, middle);
    EXPECT_EQ(ask(user, "getNamesOfMember", money), "Money");

    EXPECT_EQ(ask(importAs(middle, money, "Cash"), "getName"), "Cash");
    // The package import would still give the name Money, but the element import for the same
    // class takes precedence. The outer package sees the alias without any change to its own
    // imports.
    EXPECT_EQ(ask(user, "getNamesOfMember", money), "Cash");
    EXPECT_EQ(ask(importAs(middle, money, ""), "getName"), "Money");
    // Two element imports of one class give it two names, yet it is listed as an imported member
    // once.
    EXPECT_EQ(ask(middle, "getNamesOfMember", money), "Cash Money");
    EXPECT_EQ(read(middle, "importedMember"), "Money");
    EXPECT_EQ(ask(library, "getNamesOfMember", user), "");
}

TEST_F(Namespaces, HiddenAndCollidingElementsAreNotImported) {
    const Value space = packageOf({"Hidden"});
    const Value first = packageOf({"Hidden", "Twice", "Kind"});
    const Value second = packageOf({"Twice"});
    const Value signal = add(second, "ownedType", "Signal", "Kind");
    import(space, first);
    import(space, second);

    // The owned class hides the imported Hidden, and the two classes named Twice exclude each
    // other. A class and a signal named Kind differ in metaclass, so both stay.
    EXPECT_EQ(read(space, "importedMember"), "Kind Kind");
    EXPECT_EQ(ask(space, "membersAreDistinguishable"), "true");
    EXPECT_EQ(ask(space, "importMembers", firstIn(first)), "");
    EXPECT_EQ(ask(space, "importMembers", signal), "Kind");
    EXPECT_EQ(ask(space, "excludeCollisions", signal), "Kind");
    EXPECT_EQ(ask(space, "excludeCollisions", Value()), "");

    importAs(space, firstIn(first), "Found");
    importAs(space, firstIn(second), "Once");
    // Hidden and one Twice now arrive under aliases and no longer clash, which also frees the
    // other Twice. The list shows the elements' own names and not the aliases.
    EXPECT_EQ(read(space, "importedMember"), "Hidden Twice Twice Kind Kind");
    EXPECT_EQ(ask(space, "importMembers", firstIn(first)), "Hidden");
}

TEST_F(Namespaces, WhatIsLeftOutKeepsTheNamesThatItsImportsGiveIt) {
    // A's X and B's collide in Both. In Hider, an owned X hides A's, and an owned Alias hides Pub,
    // which arrives under that name through Renamer.
    const Value a = packageOf({"X"});
    const Value b = packageOf({"X"});
    const Value both = named("Package", "Both");
    import(both, a);
    import(both, b);
    const Value pub = named("Class", "Pub");
    const Value renamer = named("Package", "Renamer");
    importAs(renamer, pub, "Alias");
    const Value hider = packageOf({"X", "Alias"});
    hider.set("name", "Hider");
    const Value ownX = firstIn(hider);
    const Value ownAlias = hider.get("ownedType").call("back");
    import(hider, a);
    import(hider, renamer);

    // The rival is the element that clashes with the tested one. The remaining fields hold what
    // each query should answer for that pair in the given space.
    struct Case {
        Value space, element, rival;
        const char* names;
        const char* isDistinguishable;
        const char* importMembers;
        const char* importedMember;
    };
    // In Both, importMembers returns the element because it is asked about alone, while
    // importedMember drops it along with its rival. In Hider an owned member hides it, so both are
    // empty. In Renamer the rival is not a member, so nothing clashes.
    for (const Case& c :
         std::vector<Case>{{both, firstIn(a), firstIn(b), "X", "false", "X", ""},
                           {hider, firstIn(a), ownX, "X", "false", "", ""},
                           {hider, pub, ownAlias, "Alias", "false", "", ""},
                           {renamer, pub, ownAlias, "Alias", "true", "Pub", "Pub"}}) {
        SCOPED_TRACE(shown(c.space) + " and " + shown(c.element));
        EXPECT_EQ(ask(c.space, "getNamesOfMember", c.element), c.names);
        EXPECT_EQ(ask(c.element, "isDistinguishableFrom", c.rival, c.space), c.isDistinguishable);
        EXPECT_EQ(ask(c.rival, "isDistinguishableFrom", c.element, c.space), c.isDistinguishable);
        EXPECT_EQ(ask(c.space, "importMembers", c.element), c.importMembers);
        EXPECT_EQ(read(c.space, "importedMember"), c.importedMember);
        // Elements that were left out are not members, so the ones that remain do not clash.
        EXPECT_EQ(ask(c.space, "membersAreDistinguishable"), "true");
    }

    // What no import brings is hidden under the name that importing it from a package gives.
    EXPECT_EQ(ask(hider, "importMembers", firstIn(b)), "");
    EXPECT_EQ(ask(hider, "getNamesOfMember", firstIn(b)), "");
}

TEST_F(Namespaces, WhatCollidesWithAPrivateImportIsNotPassedOn) {
    const Value middle = packageOf({"Own"});
    import(middle, packageOf({"Twice"}));
    makePrivate(import(middle, packageOf({"Twice"})));
    const Value user = create("Package");
    import(user, middle);

    // The private import is not passed on, but it still clashes inside the package and so takes
    // the public class of the same name with it.
    EXPECT_EQ(ask(middle, "visibleMembers"), "Own");
    EXPECT_EQ(read(user, "importedMember"), "Own");
}

TEST_F(Namespaces, CyclicImportsReachEveryPackage) {
    const Value a = packageOf({"A"});
    const Value b = packageOf({"B"});
    const Value c = packageOf({"C"});
    import(a, a);
    import(a, b);
    import(b, c);
    import(c, a);
    // The package reaches itself directly and through the cycle, but its own class is not counted
    // as imported.
    EXPECT_EQ(read(a, "importedMember"), "B C");
    EXPECT_EQ(ask(c, "visibleMembers"), "C A B");

    // Entering the cycle privately, here or further on, does not cut the public way short.
    const Value detour = create("Package");
    const Value user = create("Package");
    makePrivate(import(detour, a));
    makePrivate(import(user, a));
    import(user, detour);
    import(user, c);
    // Through c the user gets C, A and B. The private imports add nothing visible, and having
    // walked through a privately must not stop it from being reached publicly. Only the number is
    // checked, so the order is left open.
    EXPECT_THAT(user.call("visibleMembers").items(), testing::SizeIs(3));
}

TEST_F(Namespaces, ACollisionWithinACycleIsSeenFromOutside) {
    const Value owner = packageOf({"Twice"});
    const Value partner = create("Package");
    import(owner, partner);
    import(partner, owner);
    import(partner, packageOf({"Twice"}));
    const Value user = create("Package");
    import(user, owner);
    import(user, partner);

    // The two classes named Twice clash in partner, which therefore passes on neither. In owner
    // its own class wins, so the user still gets that one directly.
    EXPECT_EQ(ask(partner, "visibleMembers"), "");
    EXPECT_EQ(ask(user, "getNamesOfMember", firstIn(owner)), "Twice");
}

TEST_F(Namespaces, NamesakesDifferByKindOrBySignature) {
    const Value order = create("Class");
    const Value attribute = add(order, "ownedAttribute", "Property", "pay");
    const Value first = add(order, "ownedOperation", "Operation", "pay");
    const Value second = add(order, "ownedOperation", "Operation", "pay");
    // Two attributes without a name do not clash, or the later check that the members are
    // distinguishable would fail.
    add(order, "ownedAttribute", "Property");
    add(order, "ownedAttribute", "Property");
    EXPECT_EQ(ask(attribute, "isDistinguishableFrom", first, order), "true");
    EXPECT_EQ(ask(first, "isDistinguishableFrom", second, order), "false");
    // Neither operation is a member of the new class, so their equal names do not matter there.
    EXPECT_EQ(ask(first, "isDistinguishableFrom", second, create("Class")), "true");
    EXPECT_EQ(ask(order, "membersAreDistinguishable"), "false");

    // A parameter gives the second operation another signature, which is enough to tell the two
    // apart.
    add(second, "ownedParameter", "Parameter").set("type", order);
    EXPECT_EQ(ask(order, "membersAreDistinguishable"), "true");

    // A port is also a property, so it clashes with the attribute whichever of the two is asked.
    const Value port = add(order, "ownedPort", "Port", "pay");
    EXPECT_EQ(ask(attribute, "isDistinguishableFrom", port, order), "false");
    EXPECT_EQ(ask(port, "isDistinguishableFrom", attribute, order), "false");
}

} // namespace
