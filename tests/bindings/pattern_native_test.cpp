/*
 * Checks parts of the binding that host code does not reach: the lookup of meta properties by id,
 * registration without a package, and the defaults of the native interfaces. Errors are compared
 * with their header path and line, so moving code in those headers changes the expected texts.
 */
#include "bindings/pattern/registration.h"
#include "factory/registration.h"
#include "platform/host/host.h"
#include "platform/tqv_hb/initialize.h"
#include "tests/support/checks.h"

namespace {

using namespace umlmm;
using hb::bindingOf;

const std::string headers = "../../../../../src/include/uml_metamodel/umlmm/";

// Ids count a class's own properties from 1. Package has six, so 6 is found and 7 raises; Element
// has three, so 4 raises. Id 0 gives an empty answer without an error.
TEST(PatternInternals, AMetaPropertyIdAboveTheHighestIsRefusedAtTheOwnersHeader) {
    const std::string refusal = "invalid meta property id at " + headers;

    EXPECT_EQ(bindingOf<Package>().MetaPropertyById(6).checked().name(), "profileApplication");
    EXPECT_FALSE(bindingOf<Package>().MetaPropertyById(0));
    EXPECT_RAISES(bindingOf<Package>().MetaPropertyById(7), refusal + "MPackage:1340:");
    EXPECT_RAISES(bindingOf<Element>().MetaPropertyById(4), refusal + "Element:671:");
    // For Usage the lookup itself is null and has to be tested before it is called.
    EXPECT_EQ(bindingOf<Usage>().MetaPropertyById, nullptr);
}

TEST(PatternInternals, WithoutAPackageOnlyTheFactoryRegistersItself) {
    xobj::Host host;
    TQV::initialize();
    // The names are taken after the platform has registered its own and before the calls below, so
    // the comparison shows just what those add: nothing for Package, two classes for Factory.
    std::vector<std::string> expected = host.classNames("");
    expected.insert(expected.end(), {"Factory", "ImmutableFactory"});

    hb::registerClassInfos<Package>(nullptr);
    hb::registerClassInfos<Factory>(nullptr);

    EXPECT_EQ(host.classNames(""), expected);
}

/// An implementation that overrides none of the interface's defaults.
template <class Intf>
struct Bare final : Intf {
    void destroy(TQV::Deviant /*deviant*/) override {}
    TQV::ImmutableType getMetaType(TQV::Deviant /*deviant*/) const override { return {}; }
};

// The location is the header and line that the default getXobjName reports, relative to the common
// header path.
template <class Intf>
void expectDefaults(const std::string& location) {
    Bare<Intf> bare;
    EXPECT_FALSE(TQV::ClassObject(&bare, {}).isValid());
    EXPECT_RAISES(bare.getXobjName(true), "Internal Error at " + headers + location);
}

TEST(PatternInternals, AnInterfaceIsInvalidAndNamelessByDefault) {
    expectDefaults<NSInterface::CommentIntf>("NSInterface/CommentIntf:103:");
    expectDefaults<NSInterface::OperationIntf>("NSInterface/OperationIntf:104:");
    expectDefaults<NSInterface::ObjectNodeIntf>("NSInterface/ObjectNodeIntf:105:");
    expectDefaults<NSInterface::PinIntf>("NSInterface/PinIntf:106:");
}

} // namespace
