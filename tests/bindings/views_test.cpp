/*
 * Checks the views of a model element, which differ in being mutable or read-only and in the
 * deviant through which they look. The first group converts between views with asImmutable,
 * asMutable, asDeviant and cast, and relies on equal views being one host object. The lifetime
 * tests drop some views and keep others, to show that identity survives and is not passed on to
 * new objects. The last group looks at how the host classes are built: which methods they list,
 * which superclasses they have and where they refuse null.
 */
#include "tests/bindings/sweep_fixture.h"

namespace {

using testing::ElementsAre;

/// A package has view members of its own; a comment inherits those of the class object.
class ElementViews : public SweepFixture, public testing::WithParamInterface<const char*> {
protected:
    const std::string mutableClass = std::string("umlmm.") + GetParam();
    const std::string readOnlyClass = std::string("umlmm.Immutable") + GetParam();
};

INSTANTIATE_TEST_SUITE_P(OwnAndInherited, ElementViews, testing::Values("Package", "Comment"));

// Conversions to what a view already is give back the same object. The read-only class has no
// destroy, so the error names the missing method.
TEST_P(ElementViews, EachViewIsOneHostObject) {
    const Value element = create(GetParam());
    const Value view = element.call("asImmutable");

    EXPECT_NE(view, element);
    EXPECT_EQ(view.call("asImmutable"), view);
    EXPECT_EQ(element.call("asMutable"), element);
    EXPECT_RAISES(view.call("destroy"), "destroy");
}

TEST_P(ElementViews, AViewOutlivesTheOneFromWhichItCame) {
    // The mutable handle is a temporary that is gone after this line. The view must keep the
    // element usable by itself, and asMutable below has to work without that first handle.
    const Value view = host.call(mutableClass, model).call("asImmutable");

    add(view.call("asMutable"), "ownedComment", "Comment");

    // What is reached through a read-only view is read-only too, so the owner equals the view and
    // not the mutable package or comment.
    EXPECT_EQ(view.get("ownedComment").call("front").get("owner"), view);
}

TEST_P(ElementViews, ACastAnswersTheElementOrNothing) {
    const Value element = create(GetParam());
    const Value view = element.call("asImmutable");

    EXPECT_EQ(host.call(mutableClass + ".cast", element), element);
    EXPECT_EQ(host.call("umlmm.Element.cast", element), element);
    EXPECT_EQ(host.call(readOnlyClass + ".cast", element), view);
    EXPECT_EQ(host.call(readOnlyClass + ".cast", view), view);
    // A cast is no way to a mutable view.
    EXPECT_EQ(host.call(mutableClass + ".cast", view), view);

    // An element of another metaclass, a model, a factory, an enumeration literal and null are all
    // accepted as arguments. The failed cast shows in the class of the result, not in an error.
    for (const Value& other :
         {create("Class"), model, factory, host.call("umlmm.VisibilityKind.Public"), Value()}) {
        EXPECT_EQ(host.call(mutableClass + ".cast", other).className(), "TQV.Object");
        EXPECT_EQ(host.call(readOnlyClass + ".cast", other).className(), "TQV.ImmutableObject");
    }
}

TEST_P(ElementViews, AsDeviantAnswersTheSameElementAndChecksNothing) {
    const Value element = create(GetParam());
    const Value stranger = host.call("umlmm.Factory.createNewModel");

    // Neither a model to which the element does not belong nor null is refused as deviant. The
    // result is a different view of the same element, and asking it for the element's own model
    // leads back to the first handle.
    for (const Value& other : {stranger, Value()}) {
        const Value deviant = element.call("asDeviant", other);
        EXPECT_NE(deviant, element);
        EXPECT_EQ(deviant.className(), mutableClass);
        EXPECT_EQ(deviant.call("asDeviant", model), element);
        // The order of the two conversions does not matter: read-only and then deviant gives the
        // same object as deviant and then read-only.
        EXPECT_EQ(element.call("asImmutable").call("asDeviant", other),
                  deviant.call("asImmutable"));
    }
}

TEST_P(ElementViews, AReadOnlyDeviantCannotBeDestroyedUnlessAssertionsAreOff) {
    const Value element = create(GetParam());
    const Value locked = element.call("asDeviant", frozen(model));

    EXPECT_RAISES(locked.call("destroy"), "read-only deviant");
    // Making the view mutable does not lift the lock, because the lock belongs to the deviant and
    // not to the view.
    EXPECT_RAISES(locked.call("asMutable").call("destroy"), "read-only deviant");
    EXPECT_EQ(element.call("isvalid"), true);

    TQV::DeviantAssertions::enableAssertions(false);
    EXPECT_NO_THROW(locked.call("destroy"));
    // The switch is static and not part of the model, so it must be on again before other tests
    // run.
    TQV::DeviantAssertions::enableAssertions(true);
    // The element was destroyed through the locked view, and the handle from before sees that as
    // well.
    EXPECT_EQ(element.call("isvalid"), false);
    EXPECT_RAISES(element.call("destroy"), "destroyed");
}

// Validity checks and conversions accept null and pass it on; destroy needs an element and raises.
TEST_P(ElementViews, ANullHandleHasNullViews) {
    EXPECT_EQ(host.call(mutableClass + ".isvalid", Value()), false);
    EXPECT_EQ(host.call(readOnlyClass + ".isvalid", Value()), false);
    EXPECT_EQ(host.call(mutableClass + ".asImmutable", Value()), Value());
    EXPECT_EQ(host.call(readOnlyClass + ".asMutable", Value()), Value());
    EXPECT_EQ(host.call(mutableClass + ".asDeviant", Value(), model), Value());
    EXPECT_RAISES(host.call(mutableClass + ".destroy", Value()), "Cannot access NULL ref");
}

class ViewLifetimes : public ModelFixture {
protected:
    Value newModel() { return host.call("umlmm.Factory.createNewModel"); }
};

TEST_F(ViewLifetimes, EachKeepsItsIdentityAndDeviantWhileOthersAreDropped) {
    const Value owner = create("Package");
    add(owner, "packagedElement", "Class");
    const Values deviants{model, newModel(), newModel(), newModel(), newModel()};
    // The element is fetched anew for every use. A handle kept here would be view 0 itself,
    // mutable and in its own model, and would hold that view alive when the test means to drop it.
    const auto element = [&] { return owner.get("packagedElement").call("at", 1); };
    // In deviant i / 2; read-only if i is odd.
    const auto viewOf = [&](const Value& object, std::size_t i) {
        // Five deviants give ten views: i = 0 is mutable in deviant 0, and i = 9 is read-only in
        // deviant 4.
        const Value view = object.call("asDeviant", deviants[i / 2]);
        return i % 2 == 0 ? view : view.call("asImmutable");
    };
    // Made in this order, the views take these places among those of the element: the first two
    // are found directly, the others through a table.
    const std::vector<std::vector<std::size_t>> drops{
        {0}, {1}, {2}, {9}, {0, 1}, {1, 2, 3}, {0, 2, 4, 6, 8}};
    // The cases remove a view at either direct place, one from the table, the last one, both
    // direct ones, a run across the border, and all mutable ones.
    for (const auto& dropped : drops) {
        Values views;
        for (std::size_t i = 0; i < 2 * deviants.size(); ++i) {
            views.push_back(viewOf(element(), i));
        }
        for (const std::size_t i : dropped) {
            views[i] = Value();
        }
        // Asking again must find the views that were kept. The dropped ones are made anew, so
        // there is nothing to compare them with, but they too must lead to an owner in the same
        // deviant and of the same mutability.
        for (std::size_t i = 0; i < views.size(); ++i) {
            const Value again = viewOf(element(), i);
            if (!views[i].isEmpty()) {
                EXPECT_EQ(again, views[i]) << i;
            }
            EXPECT_EQ(again.get("owner"), viewOf(owner, i)) << i;
        }
    }
}

TEST_F(ViewLifetimes, OneLeftBehindStaysItselfWhileOthersComeAndGo) {
    const Value element = create("Class");
    Value gone = create("Class");
    Value other = newModel();
    const Value seenThere = element.call("asDeviant", other);
    const Value destroyedView = gone.call("asImmutable");
    other.call("destroy");
    gone.call("destroy");
    // From here on just the two views hold on to the destroyed model and the destroyed class.
    other = gone = Value();

    // Several rounds of making and destroying give new objects the chance to land in memory that
    // was freed. An identity that rested on the address alone could then make a new view equal to
    // an old one.
    for (int round = 0; round < 4; ++round) {
        const Value next = newModel();
        const Value seenNext = element.call("asDeviant", next);
        for (const Value& made : {seenNext, seenNext.call("asImmutable"), create("Class"),
                                  create("Class").call("asImmutable")}) {
            EXPECT_NE(made, seenThere);
            EXPECT_NE(made, destroyedView);
        }
        next.call("destroy");
    }
    // Only the deviant of this view was destroyed. The element lives in the fixture's model, so
    // the view is valid and can return to that model.
    EXPECT_EQ(seenThere.call("asDeviant", model), element);
    EXPECT_EQ(seenThere.call("isvalid"), true);
    EXPECT_EQ(destroyedView.call("isvalid"), false);
    EXPECT_RAISES(destroyedView.get("name"), "The element has been destroyed");
}

class BindingPattern : public SweepFixture {
protected:
    std::string methodsOf(const std::string& hostClass) {
        std::string names;
        for (const xobj::ZAZMethodInfo* method : host.list(hostClass).methods) {
            names += (names.empty() ? "" : " ") + std::string(method->getName());
        }
        return names;
    }
};

// Model has a short list because it inherits the other members from Package. The names are
// compared as one string, so their order counts as well, and the read-only class has two
// signatures of cast.
TEST_F(BindingPattern, OnlyAMetaclassWithSeveralSuperclassesHasViewMembers) {
    EXPECT_EQ(methodsOf("umlmm.ImmutablePackage"),
              "isvalid MetaClass MetaProperty mustBeOwned visibleMembers makesVisible getMetaType "
              "asDeviant asImmutable asMutable cast cast");
    EXPECT_EQ(methodsOf("umlmm.Package"),
              "isvalid MetaClass MetaProperty destroy asDeviant mustBeOwned visibleMembers "
              "makesVisible getMetaType cast asImmutable");
    EXPECT_EQ(methodsOf("umlmm.ImmutableModel"), "MetaClass MetaProperty getMetaType cast cast");
    EXPECT_EQ(methodsOf("umlmm.Model"), "MetaClass MetaProperty getMetaType cast");

    EXPECT_THAT(
        host.list("umlmm.Package").superclasses,
        ElementsAre("umlmm.ImmutablePackage", "umlmm.PackageableElement", "umlmm.Namespace"));
    EXPECT_THAT(host.list("umlmm.Element").superclasses,
                ElementsAre("umlmm.ImmutableElement", "TQV.ClassObject"));
}

TEST_F(BindingPattern, ACastAgreesWithTheHostClasses) {
    const Names all = metaclasses();
    for (const std::string& kind : kindsOf("Element")) {
        const Value element = create(kind);
        for (const std::string& metaclass : all) {
            const std::string hostClass = "umlmm." + metaclass;
            // A failed cast gives something unequal to the element, so the comparison is true
            // exactly when the cast succeeded, and that must match the inheritance the host sees.
            EXPECT_EQ(host.call(hostClass + ".cast", element) == element, element.isA(hostClass))
                << kind << " as " << metaclass;
        }
    }
}

TEST_F(BindingPattern, ANullHandleIsRefusedAtTheHeaderOfItsMetaclass) {
    const std::string at = "Cannot access NULL ref. Use isValid() before calling methods at "
                           "../../../../../src/include/uml_metamodel/umlmm/";
    const Value none;

    // The getter of a package without a parent returns a null that still has its class, so a
    // method can be called on it directly. The other calls name the class and pass an untyped
    // null.
    EXPECT_RAISES(create("Package").get("nestingPackage").call("destroy"), at + "MPackage_h:94:");
    EXPECT_RAISES(host.call("umlmm.Package.mustBeOwned", none), at + "MPackage_h:94:");
    EXPECT_RAISES(host.call("umlmm.Element.mustBeOwned", none), at + "Element_h:92:");
    // The place follows the class that supplies the method: Package lists its own mustBeOwned and
    // names MPackage_h, while allOwnedElements asked of Comment names Element_h.
    EXPECT_RAISES(host.call("umlmm.Comment.allOwnedElements", none), at + "Element_h:92:");
    EXPECT_RAISES(host.call("umlmm.Dependency.destroy", none), at + "Dependency_h:93:");
    EXPECT_RAISES(host.call("umlmm.Class.inherit", none, none), at + "Class_h:96:");

    for (const std::string& metaclass : metaclasses()) {
        // A metaclass with one superclass has no destroy of its own, and its error would name the
        // header of an ancestor.
        if (host.list("umlmm.Immutable" + metaclass).superclasses.size() > 1) {
            // The optional M is there for names such as MPackage_h; the digit asks for a real line
            // number.
            EXPECT_THAT(messageOf([&] { host.call("umlmm." + metaclass + ".destroy", none); }),
                        testing::ContainsRegex("/M?" + metaclass + "_h:[1-9]"));
        }
    }
}

// The second element of the array is ignored without an error, both in a cast and in a constructor
// argument.
TEST_F(BindingPattern, AnArrayArgumentCountsByItsFirstElement) {
    const Value first = create("Class");
    const Value pair = Value::row({first, create("Class")});

    EXPECT_EQ(host.call("umlmm.Class.cast", pair), first);
    EXPECT_EQ(create("Generalization", pair, Value()).get("specific"), first);
}

} // namespace
