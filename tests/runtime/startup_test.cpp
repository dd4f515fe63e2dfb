/*
 * Checks what the host knows once the fixture has started it: the names of the classes, the types
 * their listings mention, and what a direct call of a name does. The tests read listings and make
 * calls but edit no model. The type check works in two passes, first gathering names from the
 * listings of both packages and then striking out those that are classes.
 */
#include "tests/support/model_fixture.h"

#include <set>

namespace {

using StartUp = ModelFixture;

TEST_F(StartUp, TheClassesAreRegisteredInTheirFixedOrder) {
    const std::vector<std::string> names = host.classNames("umlmm");

    // This has to stop the test on failure, because the spans below need at least 3 and 11 names.
    ASSERT_EQ(names.size(), 1884U);
    // A set drops duplicates, so equal sizes prove that no name was registered twice.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
    EXPECT_THAT(std::span(names).first(3),
                testing::ElementsAre("umlmm.Factory", "umlmm.ImmutableFactory",
                                     "umlmm.ImmutableBehavioralFeature"));
    EXPECT_THAT(
        std::span(names).last(11),
        testing::ElementsAre(
            "umlmm.ImmutableExtensionPoint", "umlmm.ExtensionPoint",
            "umlmm.ExtensionPointMetaProperty", "umlmm.SequenceOfExtensionPoint",
            "umlmm.SequenceOfImmutableExtensionPoint", "umlmm.ImmutableSequenceOfExtensionPoint",
            "umlmm.ImmutableSequenceOfImmutableExtensionPoint", "umlmm.ExtensionPointIterator",
            "umlmm.ImmutableExtensionPointIterator", "umlmm.ExtensionPointImmutableIterator",
            "umlmm.ImmutableExtensionPointImmutableIterator"));
    // An empty package name matches nothing; it does not stand for all packages.
    EXPECT_THAT(host.classNames(""), testing::IsEmpty());
}

TEST_F(StartUp, EveryClassCanBeDefinedAndNamesOnlyTypesThatExist) {
    std::vector<std::string> classes = host.classNames("umlmm");
    std::ranges::copy(host.classNames("TQV"), std::back_inserter(classes));
    std::set<std::string> types;
    for (const std::string& name : classes) {
        const xobj::ClassListing listing = host.list(name);
        // Compares the texts, not the pointers.
        EXPECT_STREQ(listing.info->getDetailedDescription(), listing.info->getDescription());
        for (const auto& records : {listing.constructors, listing.methods}) {
            for (const xobj::ZAZMethodInfo* record : records) {
                types.insert(record->getMethodSignature()->result.text());
                for (const xobj::ZAZInterned input : record->getMethodSignature()->inputs) {
                    types.insert(input.text());
                }
            }
        }
        for (const xobj::ZAZPropInfo* property : listing.properties) {
            types.insert(property->getDataType().text());
        }
    }
    // Done only after all listings are read, since a class may mention one that comes later in the
    // order.
    for (const std::string& name : classes) {
        types.erase(name);
    }
    // What is left must be a built-in type. A misspelled or unregistered class name would stay in
    // the set and fail here, while a built-in that no class uses is no failure.
    EXPECT_THAT(
        types, testing::IsSubsetOf({"void", "logical scalar", "int32 scalar", "char", "char vector",
                                    "tqvlogical", "tqvint32", "tqvunlimitedNatural"}));
}

TEST_F(StartUp, ANameInThePackageIsAFunctionOrAConstructor) {
    // Two separate calls must give equal values.
    EXPECT_EQ(host.call("umlmm.MetaPackage"), host.call("umlmm.MetaPackage"));
    EXPECT_RAISES(host.call("umlmm.MetaPackage", 1), "takes 0 argument(s), not 1");
    // Names are case-sensitive: a small m makes this an unknown name, not another spelling of the
    // function above.
    EXPECT_RAISES(host.call("umlmm.metaPackage"), "Unknown class or function 'umlmm.metaPackage'");
    // The class is registered, so the refusal is about construction and not about an unknown name.
    EXPECT_RAISES(host.call("umlmm.ImmutableClass", model), "has no constructor");
}

} // namespace
