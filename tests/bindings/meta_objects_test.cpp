/*
 * Checks the meta objects that the host classes answer for a metaclass: its meta class, and the
 * meta properties it declares or inherits. The fixture's walk starts at the static MetaProperty
 * call, lists the host properties of the object returned, and reads name and owner from the meta
 * object behind each. The tests on order, redefinition and completeness compare the "Owner.name"
 * strings that come out of that walk. The sweeps take their metaclasses from what the host has
 * registered, so a newly registered one is covered without a change here.
 */
#include "tests/bindings/sweep_fixture.h"

#include <set>

namespace {

using testing::Contains;
using testing::Not;

class MetaObjectsOfMetaclasses : public SweepFixture {
protected:
    /// "Owner.name" of the meta object behind each entry, in order.
    Names metaPropertiesOf(const std::string& metaclass) {
        // The answer is an object of a class made for this metaclass, such as
        // umlmm.PackageMetaProperty, so the entries can be found by listing the properties of its
        // class.
        const Value entries = host.call("umlmm." + metaclass + ".MetaProperty");
        Names names;
        for (const xobj::ZAZPropInfo* entry : host.list(entries.className()).properties) {
            const Value property = entries.get(entry->getName());
            std::string name = property.get("name").asString();
            names.push_back(property.get("owner").get("name").asString() + '.' + name);
            // Entries start with a capital where the model may not: packagedElement is found under
            // PackagedElement, while URI stays as it is. The string is changed after it went into
            // the list, so the result keeps the model's spelling.
            name.front() = static_cast<char>(std::toupper(name.front()));
            EXPECT_EQ(entry->getName(), name);
        }
        return names;
    }
};

TEST_F(MetaObjectsOfMetaclasses, EachClassAnswersItsOwn) {
    const Value package = host.call("umlmm.MetaPackage");
    for (const std::string& metaclass : metaclasses()) {
        SCOPED_TRACE(metaclass);
        // The mutable and the read-only class must both lead to the same meta class, whose name
        // carries no Immutable.
        for (const std::string& hostClass : {"umlmm." + metaclass, "umlmm.Immutable" + metaclass}) {
            const Value metaClass = host.call(hostClass + ".MetaClass");
            EXPECT_EQ(metaClass.className(), "TQV.ImmutableClass");
            EXPECT_EQ(metaClass.get("name"), metaclass);
            EXPECT_EQ(metaClass.get("owner"), package);
            EXPECT_EQ(host.call(hostClass + ".MetaProperty").className(),
                      "umlmm." + metaclass + "MetaProperty");
        }
    }
}

// The static form names a class, but the answer follows the argument: asked through Element, a
// port still says Port. With null there is no element to ask, so the call raises instead of
// falling back on the class named.
TEST_F(MetaObjectsOfMetaclasses, TheMetaTypeIsThatOfTheElementNotOfTheClassAsked) {
    const Value port = create("Port");
    const Value metaClass = host.call("umlmm.Port.MetaClass");

    EXPECT_EQ(host.call("umlmm.Element.getMetaType", port), metaClass);
    EXPECT_EQ(port.call("asImmutable").call("getMetaType"), metaClass);
    EXPECT_RAISES(host.call("umlmm.Port.getMetaType", Value()), "Cannot access NULL ref");
}

TEST_F(MetaObjectsOfMetaclasses, EachCallOfMetaPropertyMakesAHandleToTheSameMetaObjects) {
    const Value first = host.call("umlmm.Class.MetaProperty");
    const Value second = host.call("umlmm.Class.MetaProperty");

    // The handles differ, yet what they hold is equal. Compare the meta objects, not the handles,
    // to find out whether two properties are the same.
    EXPECT_NE(first, second);
    EXPECT_EQ(first.get("Name"), second.get("Name"));
    // Class and Package both inherit the name from NamedElement, so they share one meta object for
    // it.
    EXPECT_EQ(first.get("Name"), host.call("umlmm.Package.MetaProperty").get("Name"));
    EXPECT_RAISES(first.set("Name", first.get("Owner")), "read-only property");
}

// The branch through PackageableElement is followed up to the class object before Namespace gets
// its turn. NamedElement and Element, which Namespace reaches again, are not repeated.
// NamedElement.visibility is absent because PackageableElement.visibility stands for it.
TEST_F(MetaObjectsOfMetaclasses, MetaPropertiesComeDepthFirstAndEachOnce) {
    std::string listed;
    for (const std::string& name : metaPropertiesOf("Package")) {
        listed += name + ' ';
    }
    EXPECT_EQ(listed,
              "Package.URI Package.packagedElement Package.ownedType Package.nestedPackage "
              "Package.nestingPackage Package.profileApplication PackageableElement.visibility "
              "NamedElement.name NamedElement.qualifiedName NamedElement.namespace "
              "NamedElement.clientDependency Element.ownedElement Element.owner "
              "Element.ownedComment ClassObject.appliedStereotypeInstance ClassObject.modelTQV "
              "ClassObject.containerTQV ClassObject.containeeTQV ClassObject.rootModel "
              "ClassObject.externalId ClassObject.externalToolInfo ClassObject.uri "
              "Namespace.elementImport Namespace.packageImport Namespace.ownedRule "
              "Namespace.ownedMember Namespace.member Namespace.importedMember ");
}

TEST_F(MetaObjectsOfMetaclasses, ARedefinitionTakesThePlaceOfWhatItRedefines) {
    const struct {
        const char* metaclass;
        const char* redefining;
        const char* redefined;
    } cases[]{
        // The redefinition lies on a later branch than what it redefines.
        {"Classifier", "PackageableElement.visibility", "NamedElement.visibility"},
        {"Stereotype", "Class.superClass", "Classifier.general"},
        {"SendObjectAction", "SendObjectAction.request", "InvocationAction.argument"},
        {"TimeConstraint", "TimeConstraint.specification", "IntervalConstraint.specification"},
        {"TimeConstraint", "TimeConstraint.specification", "Constraint.specification"},
        {"ExtensionEnd", "ExtensionEnd.lower", "MultiplicityElement.lower"},
    };
    // One redefinition can displace several properties: TimeConstraint.specification removes that
    // of IntervalConstraint and that of Constraint, hence its two rows.
    for (const auto& [metaclass, redefining, redefined] : cases) {
        const Names names = metaPropertiesOf(metaclass);
        EXPECT_THAT(names, Contains(redefining)) << metaclass;
        EXPECT_THAT(names, Not(Contains(redefined))) << metaclass;
    }
    // Interface has no such redefinition and keeps general, so its absence from Stereotype is due
    // to Class.superClass.
    EXPECT_THAT(metaPropertiesOf("Interface"), Contains("Classifier.general"));
}

TEST_F(MetaObjectsOfMetaclasses, EveryPropertyHasAMetaProperty) {
    std::set<std::string> all;
    for (const std::string& metaclass : metaclasses()) {
        const Names names = metaPropertiesOf(metaclass);
        all.insert(names.begin(), names.end());
        // The read-only class lists the properties that the metaclass itself declares, so the
        // owner expected here is the metaclass and not an ancestor.
        for (const auto* property : host.list("umlmm.Immutable" + metaclass).properties) {
            EXPECT_THAT(names, Contains(metaclass + '.' + property->getName()));
        }
    }
    // The set counts an inherited property once, however many metaclasses repeat it. A change in
    // the number of declared properties has to be followed here.
    EXPECT_EQ(all.size(), 368U + 8U); // The class object has eight.
}

} // namespace
