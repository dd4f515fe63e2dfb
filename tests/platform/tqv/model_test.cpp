/*
 * Checks the life of a model: its URI, its read-only view, what destroying it does to elements and
 * factories, and when its memory is given back. Most tests work through host objects, and those on
 * the URI cache and on read-only deviants use the native classes directly. A destroyed model stays
 * reachable through values still held, but it must refuse further work.
 */
#include "platform/tqv/model.h"
#include "tests/support/model_fixture.h"

namespace {

using Models = ModelFixture;

// Sets the URI without binding it in the cache, so two models can bear the same one.
TQV::Model nativeModel(const std::u16string& uri) {
    TQV::Model model = TQV::NSInterface::FactoryIntf::createNewModel();
    model.setUri(TQV::String(uri));
    return model;
}

TEST_F(Models, EachHasAUriOfItsOwnAndAReadOnlyView) {
    const Value view = model.call("asImmutable");

    EXPECT_NE(host.call("umlmm.Factory.createNewModel").get("uri"), model.get("uri"));
    EXPECT_EQ(view.className(), "TQV.ImmutableModel");
    EXPECT_EQ(view.get("uri"), model.get("uri"));
    EXPECT_RAISES(model.set("uri", "mine"), "read-only property");
    EXPECT_RAISES(view.call("destroy"), "has no method 'destroy'");
    // A view cannot stand in for the model when an element is made, since that would change the
    // model.
    EXPECT_RAISES(host.call("umlmm.Class", view), "is TQV.ImmutableModel, not TQV.Model");
}

TEST_F(Models, ElementsOutliveTheHostObjectOfTheirModel) {
    // The host object of the model is a temporary that is gone after this statement. The package
    // must keep working without it.
    const Value package = host.call("umlmm.Package", host.call("umlmm.Factory.createNewModel"));

    package.set("name", "kept");

    EXPECT_EQ(package.call("isvalid"), true);
    EXPECT_EQ(package.get("name"), "kept");
}

TEST_F(Models, DestroyingOneTakesItsElementsAndNoOthers) {
    const Value root = create("Package");
    const Value inner = add(root, "packagedElement", "Class");
    const Value foreign = host.call("umlmm.Class", host.call("umlmm.Factory.createNewModel"));
    // The foreign element as seen from the model about to be destroyed. It must outlast that
    // model, and changes through it must still reach the element.
    const Value seenHere = foreign.call("asDeviant", model);

    model.call("destroy");

    for (const Value& gone : {model, root, inner}) {
        EXPECT_EQ(gone.call("isvalid"), false) << gone;
    }
    EXPECT_RAISES(inner.set("name", "late"), "destroyed");
    // Destroying twice is an error, and so is making new elements in a destroyed model.
    EXPECT_RAISES(model.call("destroy"), "destroyed");
    EXPECT_RAISES(create("Class"), "destroyed");
    EXPECT_RAISES(host.call("umlmm.Class", model), "destroyed");
    seenHere.set("name", "alive");
    EXPECT_EQ(foreign.get("name"), "alive");
}

TEST_F(Models, ADestroyedOneAndItsFactoryAreFreedWithTheirLastHostObjects) {
    const Value element = create("Class");
    // Counted after the element exists, as it outlives the loop. Three rounds make anything left
    // behind add up.
    const std::size_t before = TQV::Cleanup::liveObjects();
    for (int round = 0; round < 3; ++round) {
        const Value other = host.call("umlmm.Factory.createNewModel");
        host.call("umlmm.Class", other);
        host.call("umlmm.Factory.createNewFactory", other);
        // A view of the lasting element through the short-lived model must not keep that model in
        // memory.
        const Value seenThere = element.call("asDeviant", other).call("asImmutable");
        other.call("destroy");
    }
    EXPECT_EQ(TQV::Cleanup::liveObjects(), before);
}

TEST_F(Models, TheCacheNeitherOffersNorRebindsAUriThatIsTaken) {
    TQV::ModelCache& cache = TQV::ModelCache::instance();
    const TQV::Model first = nativeModel(u"m2");
    const TQV::Model rival = nativeModel(u"m2");
    cache.bindModel(u"m2", first);

    // Repeated requests give the cache several chances to come up with the taken URI.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(cache.getNextAvailableModelUri(u"m"), u"m2");
    }
    // The rival has the same URI but was never bound, so its end must not free the binding of the
    // first. Only destroying the bound model makes the URI available again.
    rival.intf()->destroy(rival.deviant());
    EXPECT_RAISES(cache.bindModel(u"m2", nativeModel(u"m2")), "Another model is bound");
    first.intf()->destroy(first.deviant());
    EXPECT_NO_THROW(cache.bindModel(u"m2", nativeModel(u"m2")));
}

TEST(Deviants, AReadOnlyOneRefusesChangesWhileAssertionsAreEnabled) {
    const TQV::Model model = nativeModel(u"before");
    // Both wrappers share one native model and differ only in the deviant, so a change through
    // either would show in the other.
    const TQV::Model readOnly(model.intf(), model.deviant().asReadOnly());

    EXPECT_RAISES(readOnly.setUri(TQV::String(u"after")), "TQV.Model through a read-only deviant");
    EXPECT_RAISES(model.intf()->destroy(readOnly.deviant()), "read-only deviant");
    EXPECT_EQ(model.intf()->getUri().utf8(), "before");
    EXPECT_TRUE(model.intf()->isValid());

    // enableAssertions answers with the former setting, hence true here and false below. It must
    // be switched on again, or later checks would run without it.
    EXPECT_TRUE(TQV::DeviantAssertions::enableAssertions(false));
    EXPECT_NO_THROW(readOnly.setUri(TQV::String(u"after")));
    EXPECT_FALSE(TQV::DeviantAssertions::enableAssertions(true));
    EXPECT_EQ(model.intf()->getUri().utf8(), "after");
    // An empty deviant is not read-only, so the change passes with assertions enabled.
    EXPECT_NO_THROW(TQV::Model(model.intf(), TQV::Deviant()).setUri(TQV::String()));
}

} // namespace
