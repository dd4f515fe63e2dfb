/*
 * Checks queries that walk from one classifier, end or port to others: association ends, connector
 * ends, provided and required interfaces, and extensions. The fixture's helpers build the
 * surrounding structure. The expected strings depend on order as well as content, with an
 * element's own entries before inherited ones.
 */
#include "tests/platform/umlmm/small_model.h"

namespace {

class StructureQueries : public SmallModel {
protected:
    Value typed(const Value& owner, const char* property, const char* name,
                const Value& type) const {
        Value element = add(owner, property, "Property", name);
        element.set("type", type);
        return element;
    }

    /// It realizes the interface "<name>Out" and uses "<name>In".
    Value withInterfaces(const char* metaclass, const std::string& name) const {
        Value classifier = create(metaclass);
        // The classifier goes in as the implementing classifier, which makes this interface
        // provided. The usage below has it as client, which makes the usage's supplier required.
        create("InterfaceRealization", named("Interface", name + "Out"), classifier);
        put(add(classifier, "clientDependency", "Usage"), "supplier",
            named("Interface", name + "In"));
        return classifier;
    }

    // Provided interfaces stand before the slash and required ones after it; with neither, the
    // text is " / ".
    static std::string interfacesOf(const Value& element) {
        return read(element, "provided") + " / " + read(element, "required");
    }
};

TEST_F(StructureQueries, AnAssociationKnowsItsEnds) {
    const Value customer = named("Class", "Customer");
    const Value order = named("Class", "Order");
    const Value places = create("AssociationClass");
    const Value orders = typed(customer, "ownedAttribute", "orders", order);
    // Without an association the context is the owner, Customer. Once paired, an end owned by the
    // association, such as buyer, answers the type at the opposite end, Order.
    EXPECT_EQ(ask(orders, "subsettingContext"), "Customer");
    orders.set("association", places);
    const Value buyer = typed(places, "ownedEnd", "buyer", customer);

    EXPECT_EQ(read(places, "endType"), "Order Customer");
    EXPECT_EQ(read(places, "relatedElement"), "Order Customer");
    EXPECT_EQ(ask(buyer, "subsettingContext"), "Order");
    EXPECT_EQ(ask(orders, "isNavigable"), "true");
    // The class's attribute is navigable as it stands, while an end owned by the association has
    // to be listed in navigableOwnedEnd first.
    EXPECT_EQ(ask(buyer, "isNavigable"), "false");
    put(places, "navigableOwnedEnd", buyer);
    EXPECT_EQ(ask(buyer, "isNavigable"), "true");

    const Value special = create("AssociationClass");
    typed(special, "ownedEnd", "agent", customer);
    // Each is made a general of the other. allConnections has to stop on this cycle and list each
    // end once, its own end first.
    put(special, "general", places);
    put(places, "general", special);
    EXPECT_EQ(ask(special, "allConnections"), "agent orders buyer");
}

TEST_F(StructureQueries, AConnectorEndIsDefinedByTheEndInItsPosition) {
    const Value association = create("Association");
    add(association, "ownedEnd", "Property", "first");
    add(association, "ownedEnd", "Property", "second");
    const Value connector = create("Connector");
    connector.set("type", association);
    // Each pass adds one more end to the connector. The third has no counterpart among the
    // association's two ends, so its defining end is empty.
    for (const char* expected : {"first", "second", ""}) {
        EXPECT_EQ(read(add(connector, "end", "ConnectorEnd"), "definingEnd"), expected);
    }
    EXPECT_EQ(read(create("ConnectorEnd"), "definingEnd"), "");
}

TEST_F(StructureQueries, APortHasTheInterfacesOfItsType) {
    const Value port = create("Port");
    EXPECT_EQ(interfacesOf(port), " / ");
    const Value type = withInterfaces("Class", "own");
    put(type, "general", withInterfaces("Class", "base"));
    port.set("type", type);
    EXPECT_EQ(interfacesOf(port), "ownOut baseOut / ownIn baseIn");
    // Conjugation swaps the two lists. It stays on for the last check, which is why the interface
    // used as the type counts as required there.
    port.set("isConjugated", true);
    EXPECT_EQ(interfacesOf(port), "ownIn baseIn / ownOut baseOut");
    port.set("type", named("Interface", "Plain"));
    EXPECT_EQ(interfacesOf(port), " / Plain");
}

TEST_F(StructureQueries, AComponentHasTheInterfacesOfItsRealizersAndPublicPorts) {
    const Value component = withInterfaces("Component", "own");
    const Value realizer = withInterfaces("Class", "realizer");
    put(component, "realization", create("ComponentRealization", realizer));
    const Value port = add(component, "ownedPort", "Port");
    port.set("type", withInterfaces("Class", "port"));
    // heir declares nothing itself, so its whole answer comes through its general.
    const Value heir = create("Component");
    put(heir, "general", component);

    EXPECT_EQ(interfacesOf(heir), "ownOut realizerOut portOut / ownIn realizerIn portIn");
    EXPECT_EQ(ask(component, "realizedInterfaces", realizer), "realizerOut");
    EXPECT_EQ(ask(component, "usedInterfaces", realizer), "realizerIn");
    // A private port no longer counts, which takes portOut and portIn out of the answer.
    makePrivate(port);
    EXPECT_EQ(interfacesOf(component), "ownOut realizerOut / ownIn realizerIn");
}

TEST_F(StructureQueries, AnExtensionJoinsAStereotypeToAMetaclass) {
    const Value metaclass = named("Class", "Metaclass");
    const Value stereotype = create("Stereotype");
    const Value end = create("ExtensionEnd", stereotype);
    const Value extension = create("Extension", end);
    // So far the only end is the stereotype's, so there is no metaclass to find.
    EXPECT_EQ(ask(extension, "metaclassEnd") + read(extension, "metaclass"), "");
    // The attribute becomes the extension's other end, and its type is what the extension answers
    // as metaclass.
    typed(stereotype, "ownedAttribute", "base", metaclass).set("association", extension);

    EXPECT_EQ(end.get("owningAssociation"), extension);
    EXPECT_EQ(ask(extension, "metaclassEnd"), "base");
    EXPECT_EQ(extension.get("metaclass"), metaclass);
    EXPECT_EQ(read(metaclass, "extension"), "Extension");
    EXPECT_EQ(read(stereotype, "extension"), "");
    EXPECT_EQ(read(extension, "isRequired"), "false");
    // An ExtensionEnd starts with a lower bound of 0, which makes the extension optional; 1 makes
    // it required.
    end.set("lower", 1);
    EXPECT_EQ(read(extension, "isRequired"), "true");

    // Replacing the stereotype's end must leave the base end in place, so the metaclass is still
    // found.
    extension.get("ownedEnd").call("replace", 1, create("ExtensionEnd", stereotype));
    EXPECT_EQ(extension.get("metaclass"), metaclass);
}

} // namespace
