/*
 * Tries to register properties whose description differs from the metamodel's and expects a
 * refusal that adds nothing. The fixture itself plays the class that receives properties: whatever
 * passes the factory's checks arrives at addProperty, which keeps the name for the tests to
 * compare.
 */
#include "platform/tqv_hb/property.h"
#include "platform/umlmm/elements.h"
#include "tests/support/model_fixture.h"

namespace {

using namespace TQV::hb;
using enum Multiplicity;
using enum Mutability;

constexpr auto noAttributes = xobj::factory::PropertyAttributes::none;

const TQV::IntrospectiveMethods& packageTable() {
    return umlmm::introspectiveMethodsOf(umlmm::Metaclass::Package);
}

class PropertyDrift : public ModelFixture, private xobj::ZAZClass {
    const char* getShortName() const override { return "ImmutablePackage"; }
    void addSuperclass(xobj::ZAZInterned /*name*/, int, int, int) override {}
    void addMethod(std::unique_ptr<xobj::ZAZMethodInfo> /*method*/) override {}
    void addProperty(std::unique_ptr<xobj::ZAZPropInfo> property) override {
        added.emplace_back(property->getName());
    }

protected:
    std::vector<std::string> added;
    // The private base lets the fixture pass itself as the ZAZClass only from inside. The list of
    // names is declared first, so it exists before the factory does.
    const TqvhbPropertyFactory properties{this, "umlmm.ImmutablePackage", &packageTable()};
};

TEST_F(PropertyDrift, APropertyThatDisagreesWithTheMetamodelIsRefused) {
    const char* const name = "nestingPackage";
    const char* const type = "umlmm.ImmutablePackage";
    // Each row strays in one respect from the accepted call below, which uses id 5. Id 4 belongs
    // to another property, so the complaint is about the name, while 0 and 7 are refused for the
    // id itself.
    const struct {
        const char* name;
        Multiplicity multiplicity;
        Mutability mutability;
        unsigned id;
        const char* type;
        std::string aspect;
    } cases[]{
        {name, Optional, Settable, 0, type, "id"},
        {name, Optional, Settable, 7, type, "id"},
        {name, Optional, Settable, 4, type, "name"},
        {"nestedPackage", Optional, Settable, 5, type, "name"},
        {name, One, Settable, 5, type, "multiplicity"},
        {name, Many, Settable, 5, type, "multiplicity"},
        {name, Optional, Settable, 5, "umlmm.ImmutableModel", "type"},
        {name, Optional, ReadOnly, 5, type, "mutability"},
    };
    for (const auto& row : cases) {
        EXPECT_RAISES(properties.ClassObject(row.name, row.multiplicity, row.mutability, row.id,
                                             row.type, noAttributes),
                      std::string("umlmm.ImmutablePackage.") + row.name + " (id " +
                          std::to_string(row.id) + ") disagrees with the metamodel on its " +
                          row.aspect);
    }
    properties.ClassObject(name, Optional, Settable, 5, type, noAttributes);

    // A single name shows that no refused call had added its property before raising.
    EXPECT_THAT(added, testing::ElementsAre(name));
}

TEST_F(PropertyDrift, AMetaPropertyUnderAnotherNameIsRefused) {
    const MetaPropertyAccessor byId = [](unsigned id) {
        return TQV::ImmutableProperty(packageTable().properties[id], TQV::metaDeviant());
    };

    EXPECT_RAISES(properties.addMetaProperty("NestingPackage", byId, 4), "on its name");
    EXPECT_RAISES(properties.addMetaProperty("NestingPackage", byId, 0), "Cannot access NULL ref");
    // Id 5 is nestingPackage in the test above, so a capital first letter does not count as
    // another name.
    properties.addMetaProperty("NestingPackage", byId, 5);

    EXPECT_THAT(added, testing::ElementsAre("NestingPackage"));
}

} // namespace
