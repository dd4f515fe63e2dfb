/*
 * Checks the classes of the TQV package as a host caller sees them, on objects from the loaded
 * plug-in. Meta types, casts and the switch between mutable and read-only views must give the same
 * answer whether called on an object or through a class name. The last test needs no list of its
 * own: it asks the host for the classes and methods and calls each with empty inputs.
 */
#include "tests/support/model_fixture.h"

namespace {

using InfrastructureClasses = ModelFixture;

TEST_F(InfrastructureClasses, EveryObjectNamesItsMetaTypeAndThatItsPackage) {
    const Value package = host.call("umlmm.MetaPackage");
    // The TQV package is reached through the meta type of the model, whose owner it is.
    const Value infrastructure = model.call("getMetaType").get("owner");
    const Value metaClass = host.call("umlmm.Class.MetaClass");
    const Value literal = factory.call("createFromString", "VisibilityKind", "private");
    // Elements and data types of the umlmm package belong to that package, while the meta types of
    // the model, the factory and the meta objects themselves belong to TQV. Enumerations and
    // integers have a data type in place of a class.
    const struct {
        Value object;
        const char* type;
        const char* kind;
        Value owner;
    } cases[]{
        {create("Class"), "Class", "TQV.ImmutableClass", package},
        {literal, "VisibilityKind", "TQV.ImmutableDataType", package},
        {factory.call("createFromString", "Integer", "7"), "Integer", "TQV.ImmutableDataType",
         package},
        {model, "Model", "TQV.ImmutableClass", infrastructure},
        {factory, "Factory", "TQV.ImmutableClass", infrastructure},
        {package, "Package", "TQV.ImmutableClass", infrastructure},
        {metaClass, "Class", "TQV.ImmutableClass", infrastructure},
    };
    for (const auto& [object, type, kind, owner] : cases) {
        const Value metaType = object.call("getMetaType");
        EXPECT_EQ(metaType.get("name"), type);
        EXPECT_EQ(metaType.className(), kind) << type;
        EXPECT_EQ(metaType.get("owner"), owner) << type;
        EXPECT_EQ(host.call("TQV.ImmutableObject.getMetaType", object), metaType) << type;
    }
    EXPECT_EQ(package.get("name"), "umlmm");
    EXPECT_EQ(infrastructure.get("name"), "TQV");
    // The chain of owners ends at a package.
    EXPECT_TRUE(package.get("owner").isEmpty());
    EXPECT_RAISES(metaClass.set("name", "Mine"), "read-only property");
}

TEST_F(InfrastructureClasses, AnEnumerationObjectPassesAsAnObjectButAsNothingNarrower) {
    const Value literal = factory.call("createFromString", "VisibilityKind", "private");

    // cast takes any TQV.Object and answers with an empty value if the class does not match. The
    // last case fails earlier, because its argument is no TQV.Object at all and the signature
    // refuses it.
    EXPECT_TRUE(host.call("umlmm.Class.cast", literal).isEmpty());
    EXPECT_RAISES(host.call("TQV.ClassObject.destroy", literal), "not TQV.ClassObject");
    EXPECT_RAISES(host.call("umlmm.Class.cast", host.call("umlmm.Class.MetaProperty")),
                  "not TQV.Object");
}

TEST_F(InfrastructureClasses, TheViewsOfAnElementKeepItsClass) {
    const Value element = create("Class");
    // The function is called on a general base class, yet the result has the element's own class
    // in its read-only form.
    const Value view = host.call("TQV.ImmutableClassObject.asImmutable", element);

    EXPECT_EQ(view.className(), "umlmm.ImmutableClass");
    EXPECT_EQ(host.call("TQV.ImmutableClassObject.asMutable", view), element);
    // The class through which asDeviant is called decides the result: the immutable one gives the
    // view, the mutable one the element itself.
    EXPECT_EQ(host.call("TQV.ImmutableClassObject.asDeviant", element, model), view);
    EXPECT_EQ(host.call("TQV.ClassObject.asDeviant", element, model), element);
    EXPECT_EQ(element.call("asDeviant", model), element);

    // Destroying through the mutable side must also be noticed by the view held since before.
    host.call("TQV.ClassObject.destroy", element);
    EXPECT_EQ(host.call("TQV.ImmutableClassObject.isvalid", view), false);
}

TEST_F(InfrastructureClasses, NoMethodTripsOverEmptyInputs) {
    int calls = 0;
    for (const std::string& name : host.classNames("TQV")) {
        for (const xobj::ZAZMethodInfo* method : host.list(name).methods) {
            const std::string member = name + '.' + method->getName();
            SCOPED_TRACE(member);
            // As many empty values as the signature has inputs, so the call does not fail on the
            // argument count.
            const Values inputs(method->getMethodSignature()->inputs.size());
            ++calls;
            try {
                const Value result = host.apply(member, inputs);
                // A method may answer with nothing or false, or raise the error about a null
                // reference. Any other result or message fails the test under the traced member
                // name.
                EXPECT_TRUE(result.isEmpty() || result == false);
            } catch (const std::exception& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("Cannot access NULL ref"));
            }
        }
    }
    // Guards against passing with an empty list, in which case the loops would check nothing.
    EXPECT_GT(calls, 0);
}

} // namespace
