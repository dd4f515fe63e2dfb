/*
 * Checks the registry that turns an object, the deviant it is seen in and an immutable flag into
 * an opaque id, and back again. An id must stay the same while its object lives, become void when
 * the object dies or the id is released, and never come to mean a later object. The locking tests
 * use real models, since a lock is set on an object and then read through the ids of its views.
 */
#include "platform/tqv/deviant_registry.h"
#include "platform/tqv/model.h"
#include "tests/support/checks.h"

#include <optional>
#include <set>

namespace {

using TQV::Deviant;
using Registry = TQV::DeviantRegistry;

// Counting does nothing here, so the tests decide the lifetime themselves and can place objects in
// an array or an optional.
struct Uncounted final : TQV::ReferenceCountingIntf {
    void incRef() const override {}
    void decRef() const override {}
};

TEST(DeviantRegistry, EachViewHasOneIdThatLeadsBackToIt) {
    Uncounted objects[2];
    const Deviant deviant = Deviant::fresh();
    std::set<void*> ids;
    for (int round = 0; round < 2; ++round) {
        for (Uncounted& object : objects) {
            for (const Deviant seenIn : {Deviant(), deviant, deviant.asReadOnly()}) {
                for (const bool immutable : {false, true}) {
                    void* id = Registry::getId(&object, seenIn, immutable);
                    // Two objects, three deviants and two flags make twelve ids. All are new in
                    // the first round, and the second round must meet the same twelve again.
                    EXPECT_EQ(ids.insert(id).second, round == 0);
                    EXPECT_EQ(Registry::getVariantInfo(id).intf, &object);
                    EXPECT_EQ(Registry::getVariantInfo(id).deviant, seenIn);
                    EXPECT_EQ(Registry::isImmutable(id), immutable);
                }
            }
        }
    }
    EXPECT_EQ(Registry::getId(nullptr, deviant, false), nullptr);
    EXPECT_EQ(Registry::getVariantInfo(nullptr).intf, nullptr);
    // An address that was never given out as an id leads to no object.
    EXPECT_EQ(Registry::getVariantInfo(&objects[0]).intf, nullptr);
}

TEST(DeviantRegistry, TheIdsOfADeadObjectStayVoidWhenItsAddressIsUsedAgain) {
    Uncounted bystander;
    void* const kept = Registry::getId(&bystander, {}, false);
    std::optional<Uncounted> place(std::in_place);
    const Deviant other = Deviant::fresh();
    // Three ids from the first life of the storage. They must stay void through every later life
    // at the same address.
    const std::array dead{Registry::getId(&*place, {}, false), Registry::getId(&*place, {}, true),
                          Registry::getId(&*place, other, true)};

    // More often than a short counter could tell apart.
    for (int reuse = 0; reuse < 140'000; ++reuse) {
        // Destroys the old object and builds the next in the same storage. A 16-bit counter would
        // start over after 65,536 lives, so 140,000 rounds pass that point twice.
        place.emplace();
        for (const bool immutable : {false, true}) {
            ASSERT_EQ(Registry::getVariantInfo(Registry::getId(&*place, {}, immutable)).intf,
                      &*place);
        }
        // Every thousandth life gets a third id, so the number of ids per life varies between two
        // and three.
        if (reuse % 1000 == 0) {
            ASSERT_EQ(Registry::getVariantInfo(Registry::getId(&*place, other, true)).deviant,
                      other);
        }
        for (const void* id : dead) {
            ASSERT_EQ(Registry::getVariantInfo(id).intf, nullptr) << "reuse " << reuse;
        }
    }
    EXPECT_EQ(Registry::getVariantInfo(kept).intf, &bystander);
}

TEST(DeviantRegistry, ALockTouchesOnlyTheMutableViewAndDiesWithTheObject) {
    const auto newObject = [] {
        return TQV::castTo<TQV::Object>(TQV::NSInterface::FactoryIntf::createNewModel());
    };
    // The flag picks the view to ask about: false for the mutable one, true for the read-only one,
    // which is immutable with or without a lock.
    const auto isImmutable = [](const TQV::Object& object, bool view) {
        return Registry::isImmutable(Registry::getId(object.intf(), object.deviant(), view));
    };
    TQV::Object object = newObject();

    Registry::setIsImmutable(object, true);
    EXPECT_TRUE(isImmutable(object, false));
    Registry::setIsImmutable(object, false);
    EXPECT_FALSE(isImmutable(object, false));
    EXPECT_TRUE(isImmutable(object, true));

    Registry::setIsImmutable(object, true);
    // The lock belonged to the former object, so the one that takes its place in the variable
    // starts out unlocked.
    object = newObject();
    EXPECT_FALSE(isImmutable(object, false));
}

TEST(DeviantRegistry, LettingGoOfAnIdDropsItsViewUnlessThatIsLocked) {
    const auto object = TQV::castTo<TQV::Object>(TQV::NSInterface::FactoryIntf::createNewModel());
    const auto idOf = [&](bool immutable) {
        return Registry::getId(object.intf(), object.deviant(), immutable);
    };
    void* const locked = idOf(false);
    void* const dropped = idOf(true);
    // The lock is set after both ids were handed out, and it protects only the id of the mutable
    // view.
    Registry::setIsImmutable(object, true);

    for (void* id : {locked, dropped}) {
        // Both releases answer with the object, so the result does not tell whether the view was
        // dropped. The checks below do: the locked id is found again, while the other is void and
        // its view gets a new id.
        EXPECT_EQ(Registry::release(id), object.intf());
    }
    EXPECT_EQ(idOf(false), locked);
    EXPECT_TRUE(Registry::isImmutable(locked));
    EXPECT_EQ(Registry::getVariantInfo(dropped).intf, nullptr);
    EXPECT_NE(idOf(true), dropped);
    // An id already released, a null and an address that is no id are all answered with null, and
    // the locked view is left alone.
    for (const void* id : std::array<const void*, 3>{dropped, nullptr, &object}) {
        EXPECT_EQ(Registry::release(id), nullptr);
    }
    EXPECT_EQ(Registry::getVariantInfo(locked).intf, object.intf());
}

} // namespace
