/*
 * Checks callbacks that add members to the plug-in's classes. An extension is registered under a
 * class name, runs when the host defines the class and adds its methods through a builder, so it
 * has to be registered before the class is first used. The tests follow its reach over views and
 * subclasses, what happens if it raises, and that it does not pass to the next host.
 */
#include "platform/tqv_hb/extensions_registry.h"
#include "platform/tqv_hb/native_class.h"
#include "tests/support/model_fixture.h"

namespace {

using namespace TQV::hb;

/// Registers an extension that adds a method, which answers the number.
void extend(const std::string& className, const char* method, int number) {
    // The callback outlives this function, so it copies its captures. The method name is copied
    // only as a pointer, for which the callers pass literals.
    XobjExtensionsRegistry::instance().addNonConstCallback(
        className, [=](xobj::ZAZClass* hostClass, const xobj::ZAZClient*) {
            // The name comes from the class handed in and not from className: a method registered
            // for umlmm.Package is listed on umlmm.ImmutablePackage.
            const auto fullName =
                xobj::internal::makeInterned(std::string("umlmm.") + hostClass->getShortName());
            native::ClassBuilder(*hostClass, fullName)
                .method(method, "int32 scalar", {},
                        [number](const native::Call&) { return native::raw(number); });
        });
}

using ClassExtensions = ModelFixture;

TEST_F(ClassExtensions, RegisteredUnderTheMutableNameReachBothViewsAndSubclasses) {
    extend("umlmm.Package", "first", 1);
    // An extension under the immutable name takes no effect, so "never" must be missing even from
    // the view.
    extend("umlmm.ImmutablePackage", "never", 0);
    extend("umlmm.Package", "second", 2);

    EXPECT_EQ(create("Model").call("first"), 1);
    EXPECT_EQ(create("Package").call("asImmutable").call("second"), 2);
    EXPECT_RAISES(create("Package").call("never"), "never");
    EXPECT_RAISES(create("Class").call("first"), "first");

    std::string methods;
    for (const xobj::ZAZMethodInfo* method : host.list("umlmm.ImmutablePackage").methods) {
        methods += std::string(method->getName()) + ' ';
    }
    // Extensions keep their order of registration and come between the built-in getMetaType and
    // asDeviant.
    EXPECT_THAT(methods, testing::HasSubstr("getMetaType first second asDeviant"));
}

TEST_F(ClassExtensions, OneThatRaisesFailsTheDefinitionOnlyForThatTime) {
    int runs = 0;
    XobjExtensionsRegistry::instance().addNonConstCallback(
        "umlmm.Comment", [&](xobj::ZAZClass*, const xobj::ZAZClient*) {
            // Only the first run raises, so the same class must be definable at the next attempt.
            if (++runs == 1) {
                throw std::runtime_error("not yet");
            }
        });

    EXPECT_RAISES(create("Comment"), "not yet");
    create("Comment").set("body", "text");
    create("Comment").call("asImmutable");

    // One failed run and one good one. Neither the later object nor its view runs the callback
    // again.
    EXPECT_EQ(runs, 2);
    // The count would be higher if the second attempt had added to remains of the first.
    EXPECT_EQ(host.list("umlmm.ImmutableComment").properties.size(), 2U);
}

TEST(ClassExtensionsAndHosts, AnExtensionEndsWithItsHost) {
    // The extended host comes first. If its extension survived, the second host would list six
    // methods and not five.
    for (const bool extended : {true, false}) {
        xobj::Host host(KVUML_PLUGIN);
        if (extended) {
            extend("umlmm.Comment", "extra", 1);
        }
        EXPECT_EQ(host.list("umlmm.ImmutableComment").methods.size(), extended ? 6U : 5U);
    }
}

} // namespace
