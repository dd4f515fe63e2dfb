/*
 * Calls static functions of the plug-in through the host to pin down how arguments become handles
 * and how results become host objects, for arrays with several objects, for views and for null.
 */
#include "tests/support/model_fixture.h"

namespace {

using ObjectConversions = ModelFixture;

TEST_F(ObjectConversions, OnlyTheFirstObjectOfAnArrayCounts) {
    const Value first = create("Class");
    const Value package = create("Package");

    EXPECT_EQ(host.call("umlmm.Class.cast", Value::row({first, package})), first);
    // The class in second place is not tried, so the cast of the package decides and the result is
    // empty.
    EXPECT_TRUE(host.call("umlmm.Class.cast", Value::row({package, first})).isEmpty());
}

TEST_F(ObjectConversions, AResultHasItsOwnClassAndANullOneTheDeclaredClass) {
    const Value element = create("Class");
    const Value view = element.call("asImmutable");
    // The last column is the class of the result. A failed cast gives a base class from TQV, so
    // that prefix also tells the loop which results must be empty.
    const std::tuple<const char*, Value, const char*> cases[]{
        {"umlmm.Element.cast", element, "umlmm.Class"},
        {"umlmm.ImmutableElement.cast", element, "umlmm.ImmutableClass"},
        {"umlmm.ImmutableElement.cast", view, "umlmm.ImmutableClass"},
        {"umlmm.Package.cast", element, "TQV.Object"},
        {"umlmm.Package.cast", model, "TQV.Object"},
        {"umlmm.ImmutablePackage.cast", view, "TQV.ImmutableObject"}};
    for (const auto& [cast, argument, className] : cases) {
        const Value result = host.call(cast, argument);
        EXPECT_EQ(result.className(), className) << cast;
        EXPECT_EQ(result.isEmpty(), std::string_view(className).starts_with("TQV.")) << cast;
    }
}

TEST_F(ObjectConversions, AnyEmptyArrayReachesTheBodyAsANullHandle) {
    // The last of these is a null result of another call: a class that was just created has no
    // owner.
    for (const Value& empty : {Value(), Value(""), create("Class").get("owner")}) {
        EXPECT_EQ(messageOf([&] { host.call("umlmm.Class.getMetaType", empty); }),
                  "Assertion failed: Cannot access NULL ref. Use isValid() before calling methods "
                  "at tqv/TQV/Object_h:83: ");
    }
}

} // namespace
