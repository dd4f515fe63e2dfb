#include "tests/support/model_fixture.h"

namespace {

using Containment = ModelFixture;

TEST_F(Containment, AddingAnElementElsewhereMovesIt) {
    const Value first = create("Package");
    const Value second = create("Package");
    const Value order = add(first, "packagedElement", "Class", "Order");

    second.get("ownedType").call("append", order);

    EXPECT_EQ(order.get("owner"), second);
    EXPECT_EQ(namesIn(first.get("ownedElement")), "");
    EXPECT_EQ(namesIn(second.get("packagedElement")), "Order");
}

TEST_F(Containment, ACycleIsRefusedAndChangesNothing) {
    const Value root = create("Package");
    const Value outer = add(root, "packagedElement", "Package");
    const Value inner = add(outer, "packagedElement", "Package");

    EXPECT_RAISES(outer.set("nestingPackage", inner), "itself or one of its owners");
    EXPECT_RAISES(outer.get("packagedElement").call("append", outer),
                  "itself or one of its owners");

    EXPECT_EQ(outer.get("owner"), root);
}

} // namespace
