#include "platform/host/host.h"
#include "platform/tqv_hb/initialize.h"
#include "runtime/invoker.h"
#include "tests/support/checks.h"

namespace {

using namespace umlmm::hb;

/// Stands in for a class under definition, so that its records can be invoked directly.
struct Collector final : xobj::ZAZClass {
    // A constructor takes its name from here, which the first test checks.
    const char* getShortName() const override { return "Sample"; }
    void addSuperclass(ZAZInterned, int, int, int) override {}
    void addProperty(std::unique_ptr<xobj::ZAZPropInfo>) override {}
    void addMethod(std::unique_ptr<xobj::ZAZMethodInfo> method) override {
        last = std::move(method);
    }

    std::unique_ptr<xobj::ZAZMethodInfo> last;
};

class MethodRecords : public testing::Test {
protected:
    MethodRecords() {
        TQV::initialize();
        // The names are not needed; asking for them makes the host load the package before a test
        // creates a TQV.Model object.
        host.classNames("TQV");
    }

    // Asks for no outputs but offers one cell, which a result fills all the same. The returned
    // pointer takes over the array in it, or stays null if the body returns nothing.
    xobj::ArrayPtr invokeWith(ZAZValue input) const {
        int outputs = 0;
        ZAZValue output{};
        collector.last->invoke(nullptr, outputs, &output, 1, &input);
        return xobj::ArrayPtr(output.array);
    }

    xobj::Host host;
    Collector collector;
    // Holds a pointer to the collector, so it is declared after it.
    const ClassDefinition add{&collector};
};

TEST_F(MethodRecords, OnlyARecordWithoutSelfOrFirstArgumentDispatchIsStatic) {
    const Callable body = callable([](int /*input*/) {});

    add.function("f", body);
    EXPECT_TRUE(collector.last->isStatic());
    // The flag takes away the static state but adds no self; only method does that.
    add.function("f", body, 0x1000);
    EXPECT_FALSE(collector.last->isStatic());
    EXPECT_FALSE(collector.last->getMethodSignature()->hasSelf);
    add.method("f", body, 0x1000);
    EXPECT_FALSE(collector.last->isStatic());
    EXPECT_TRUE(collector.last->getMethodSignature()->hasSelf);
    add.constructor(body);
    EXPECT_FALSE(collector.last->isStatic());
    EXPECT_STREQ(collector.last->getName(), "Sample");
}

TEST_F(MethodRecords, TheAccessBitsHaveAnOrderOfPrecedence) {
    // 0x80 wins over 0x100, and 0x100 over 0x40: 0x1C0 has all three and gives 1, 0x140 has the
    // last two and gives 2. 0x1202 has none of them and gives 0.
    const std::pair<std::uint32_t, std::uint32_t> levels[]{
        {0x1202, 0}, {0x40, 5}, {0x80, 1}, {0x100, 2}, {0x140, 2}, {0x180, 1}, {0x1C0, 1}};
    for (const auto& [flags, level] : levels) {
        add.function("f", callable([] {}), flags);
        EXPECT_EQ(collector.last->getMemberAccess(), level) << flags;
    }
}

TEST_F(MethodRecords, AResultRaisesTheOutputCountOnlyFromZeroAndVoidTouchesNothing) {
    const Callable difference = callable([](int a, int b, bool keep) { return keep ? a - b : 0; });
    const Callable silent = callable([](int, int, bool) {});
    // An integer is the low half of its cell; a logical is the whole cell.
    const ZAZValue inputs[]{{.raw = 0x7'0000'0002}, {.raw = 5}, {.raw = 0x1'0000'0000}};
    // Each case has a body, the count asked for, the count afterwards and the first cell. 2 - 5 =
    // -3 needs both rules above: the 7 in the upper half is ignored, while the logical is true
    // although its low half is 0. 99 marks a cell that was not written.
    const std::tuple<Callable, int, int, int> cases[]{
        {difference, 0, 1, -3}, {difference, 3, 3, -3}, {silent, 0, 0, 99}};
    for (const auto& [body, asked, answered, first] : cases) {
        add.function("f", body);
        int count = asked;
        ZAZValue outputs[]{{.raw = 99}, {.raw = 99}};

        collector.last->invoke(nullptr, count, outputs, 3, inputs);

        EXPECT_EQ(count, answered);
        EXPECT_EQ(outputs[0].raw, first);
        EXPECT_EQ(outputs[1].raw, 99);
    }
}

TEST_F(MethodRecords, AHostObjectHoldsOneReferenceAndACallKeepsNone) {
    const TQV::Model model = TQV::NSInterface::FactoryIntf::createNewModel();
    xobj::ArrayPtr object(HostType<TQV::Model>::toHost(model, internName("TQV.Model")).array);
    // One reference is held by the handle and one by the host object. The results below are
    // released at the end of their statements, so the count is 2 again even after the call that
    // raises.
    EXPECT_EQ(model.intf()->numRef(), 2);

    add.method("same", callable([](const TQV::Model& self) { return self; }));
    EXPECT_EQ(invokeWith({object.get()}), object);
    add.method("view", callable([](const TQV::ImmutableModel& self) { return self; }));
    EXPECT_NE(invokeWith({object.get()}), object);
    add.method("raise", callable([](const TQV::Model&) -> TQV::Model { TQV::fail("no"); }));
    EXPECT_THROW(invokeWith({object.get()}), TQV::Exception);
    EXPECT_EQ(model.intf()->numRef(), 2);

    object.reset();
    EXPECT_EQ(model.intf()->numRef(), 1);
}

TEST_F(MethodRecords, ARetractedObjectConvertsToANullHandleAndItsHostObjectDiesQuietly) {
    const TQV::Model model = TQV::NSInterface::FactoryIntf::createNewModel();
    xobj::ArrayPtr object(HostType<TQV::Model>::toHost(model, internName("TQV.Model")).array);

    TQV::DeviantRegistry::retract(model.intf());
    // Retracting leaves the count at 2, and this brings it to 1. It is still 1 at the end, which
    // shows that the host object gave nothing back when it died.
    model.intf()->decRef(); // The host object can no longer find it to give this back.

    EXPECT_FALSE(objectFromHost({object.get()}));
    object.reset();
    EXPECT_THAT(host.liveObjects(), testing::IsEmpty());
    EXPECT_EQ(model.intf()->numRef(), 1);
}

} // namespace
