// A tour of the plug-in: builds a small model of a shop, and prints it by walking it.

#include "platform/host/host.h"

#include <iostream>

using xobj::Value;

namespace {

/// Creates named elements through the factory of a new model.
class Builder {
public:
    // Two nested calls: the host makes a model, then a factory for it. Only the factory is kept.
    explicit Builder(xobj::Host& host)
        : factory_(host.call("umlmm.Factory.createNewFactory",
                             host.call("umlmm.Factory.createNewModel"))) {}

    // Joins "create" and the metaclass to get the method's name. The references pick the overload,
    // and must come in the order of its arguments.
    template <class... References>
    Value create(const std::string& metaclass, const References&... references) const {
        return factory_.call("create" + metaclass, references...);
    }

    /// A many-valued property is a live sequence: appending to it changes the model.
    Value add(const Value& owner, const char* property, const char* metaclass,
              const char* name) const {
        // The element is named before it is appended, and then answered so that the caller can go
        // on setting its properties.
        Value element = create(metaclass);
        element.set("name", name);
        owner.get(property).call("append", element);
        return element;
    }

private:
    Value factory_;
};

/// Answers the class "RushOrder".
Value addClasses(const Builder& uml, const Value& shop) {
    // Types is filled first, because Money has to exist before the attribute and the operation
    // below can refer to it.
    const Value types = uml.add(shop, "nestedPackage", "Package", "Types");
    const Value money = uml.add(types, "ownedType", "PrimitiveType", "Money");
    const Value sales = uml.add(shop, "nestedPackage", "Package", "Sales");
    // The importing namespace comes first, then the imported package. This import is what main
    // later reads from Sales as importedMember.
    uml.create("PackageImport", sales, types);

    const Value customer = uml.add(sales, "ownedType", "Class", "Customer");
    const Value order = uml.add(sales, "ownedType", "Class", "Order");
    uml.add(order, "ownedAttribute", "Property", "total").set("type", money);
    uml.add(order, "ownedOperation", "Operation", "tax").set("type", money);
    Value rushOrder = uml.add(sales, "ownedType", "Class", "RushOrder");
    // Specific before general: RushOrder inherits from Order. Swapped, Order would become the
    // subclass and allParents on RushOrder would no longer find it.
    uml.create("Generalization", rushOrder, order);

    const Value places = uml.add(sales, "ownedType", "Association", "Places");
    // The association's two ends have different owners: orders is an attribute of Customer, tied
    // to Places by its association property, while buyer is owned by Places itself.
    const Value orders = uml.add(customer, "ownedAttribute", "Property", "orders");
    orders.set("type", order);
    orders.set("lower", 0);
    orders.set("upper", "*");
    orders.set("association", places);
    uml.add(places, "ownedEnd", "Property", "buyer").set("type", customer);

    // A comment has no name, so it is made with create and appended by hand, as add would try to
    // set one.
    const Value note = uml.create("Comment");
    note.set("body", "Ships the same day.");
    rushOrder.get("ownedComment").call("append", note);
    const Value uses = uml.add(shop, "packagedElement", "Dependency", "prices");
    uses.get("client").call("append", sales);
    uses.get("supplier").call("append", types);
    return rushOrder;
}

/// Answers the message "pay".
Value addBehavior(const Builder& uml, const Value& shop) {
    const Value useCase = uml.add(shop, "packagedElement", "UseCase", "Check out");

    const Value activity = uml.add(useCase, "ownedBehavior", "Activity", "Steps");
    const Value start = uml.add(activity, "node", "InitialNode", "start");
    const Value charge = uml.add(activity, "node", "OpaqueAction", "charge");
    const Value done = uml.add(activity, "node", "ActivityFinalNode", "done");
    // A flow gets its source and target on creation, but it joins the activity only when appended
    // to edge.
    activity.get("edge").call("append", uml.create("ControlFlow", start, charge));
    activity.get("edge").call("append", uml.create("ControlFlow", charge, done));

    const Value interaction = uml.add(useCase, "ownedBehavior", "Interaction", "Payment");
    Value pay = uml.add(interaction, "message", "Message", "pay");
    // Each pass builds one end of the message. The string in end is both the name of the new event
    // and the property of pay that receives it. The first pair is spelled out because the list's
    // element type is deduced from it; the second is converted to that type.
    for (const auto& [party, end] : {std::pair{"buyer", "sendEvent"}, {"bank", "receiveEvent"}}) {
        const Value event = uml.add(interaction, "fragment", "MessageOccurrenceSpecification", end);
        event.get("covered").call("append", uml.add(interaction, "lifeline", "Lifeline", party));
        pay.set(end, event);
    }
    return pay;
}

// Writes one line for the element, then recurses into what it owns, two blanks deeper. Elements it
// merely refers to, such as a type or a target, are named but not entered.
void print(const Value& element, const std::string& indent) {
    std::cout << indent << element.call("getMetaType").get("name");
    // The type test has to come first, as elements such as comments have no name property to ask
    // for.
    if (element.isA("umlmm.NamedElement") && !element.get("name").isEmpty()) {
        std::cout << ' ' << element.get("name");
    }
    if (element.isA("umlmm.TypedElement") && !element.get("type").isEmpty()) {
        std::cout << " : " << element.get("type").get("name");
    }
    if (element.isA("umlmm.Property")) {
        std::cout << " [" << element.get("lower") << ".." << element.get("upper") << ']';
    } else if (element.isA("umlmm.Comment")) {
        std::cout << " \"" << element.get("body") << '"';
    } else if (element.isA("umlmm.DirectedRelationship")) {
        // Only the first target is shown, so the dependency "prices" ends in "-> Types".
        std::cout << " -> " << element.get("target").call("front").get("name");
    } else if (element.isA("umlmm.ActivityEdge")) {
        std::cout << ' ' << element.get("source").get("name") << " -> "
                  << element.get("target").get("name");
    }
    std::cout << '\n';
    for (const Value& owned : element.get("ownedElement").items()) {
        // Skips literals and whatever they own, so that values standing for a property's bounds do
        // not repeat what the brackets already show.
        if (!owned.isA("umlmm.LiteralSpecification")) {
            print(owned, indent + "  ");
        }
    }
}

// An empty sequence leaves just the label and its colon.
void printNames(const char* label, const Value& sequence) {
    std::cout << label << ':';
    for (const Value& element : sequence.items()) {
        std::cout << ' ' << element.get("qualifiedName");
    }
    std::cout << '\n';
}

} // namespace

// The function-level try covers the whole body, so a standard exception from loading the plug-in
// or from a later call ends in a message and exit status 1. The host is declared first and is
// therefore destroyed last, after the builder and the values obtained through it.
int main() try {
    xobj::Host host(KVUML_PLUGIN);
    std::cout << "Metamodel " << host.call("umlmm.MetaPackage").get("name") << "\n\n";

    const Builder uml(host);
    const Value shop = uml.create("Model");
    shop.set("name", "Shop");
    const Value rushOrder = addClasses(uml, shop);
    const Value pay = addBehavior(uml, shop);
    print(shop, "");

    std::cout << '\n';
    printNames("RushOrder's parents", rushOrder.call("allParents"));
    printNames("RushOrder's features", rushOrder.call("allFeatures"));
    // RushOrder was added to Sales, so its package leads back there without a separate handle.
    printNames("Imported into Sales", rushOrder.get("package").get("importedMember"));
    std::cout << "The message 'pay' is " << pay.get("messageKind").call("toString") << '\n';
    return 0;
} catch (const std::exception& error) {
    std::cerr << "demo: " << error.what() << '\n';
    return 1;
}
