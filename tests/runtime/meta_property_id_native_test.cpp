/*
 * Looks up meta properties by id with a limit of 8: id 0 gives a null property, 8 still finds one,
 * and 9 raises an error that names the caller's place.
 */
#include "bindings/pattern/binding.h"
#include "tests/support/checks.h"

namespace {

TEST(SharedMetaPropertyIds, ZeroIsANullPropertyAndNineIsRefused) {
    const auto byId = [](unsigned id) {
        return umlmm::hb::metaPropertyIn(TQV::NSInterface::ClassObjectIntf::sIntrospectiveMethods(),
                                         id, 8, {"here", 1});
    };

    EXPECT_FALSE(byId(0));
    EXPECT_EQ(byId(8).checked().name(), "uri");
    EXPECT_RAISES(byId(9), "invalid meta property id at here:1: ");
}

} // namespace
