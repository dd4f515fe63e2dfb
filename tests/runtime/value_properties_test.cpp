/*
 * Writes and reads single-valued properties and checks which values are kept, which unset a
 * property, which are ignored and which are refused. Most of this goes through the host, with a
 * table of cases and a new element for each case. The last two tests call the property records
 * directly with native arrays, because the host would stop such calls earlier. For those, the
 * fixture finds the record, wraps a native object in a host array and frees the array afterwards.
 */
#include "platform/tqv/model.h"
#include "platform/tqv_hb/native_class.h"
#include "platform/umlmm/elements.h"
#include "tests/support/model_fixture.h"

#include <climits>

namespace {

class ValueProperties : public ModelFixture {
protected:
    using Array = std::unique_ptr<haArray_tag, void (*)(haArray_tag*)>;

    // Ties the array to its release, so it is freed even if an exception leaves the test. The
    // lambda captures nothing and so converts to the plain function pointer that Array names as
    // its deleter.
    static Array owned(haArray_tag* array) {
        return {array, [](haArray_tag* held) { haDestroyArray(held); }};
    }

    static Array hostObjectOf(const TQV::Object& object) {
        return owned(
            TQV::hb::native::objectToHost(object.intf(), object.deviant(), false, {}).array);
    }

    /// For calls that the host's own type checks would not let through.
    xobj::ZAZPropInfo& propertyOf(const std::string& metaclass, const std::string& name) {
        // Searches the listing of the read-only class, so "Operation" is looked up as
        // "umlmm.ImmutableOperation". A name that is not listed throws, which ends the test with
        // that name as the message.
        for (const auto* property : host.list("umlmm.Immutable" + metaclass).properties) {
            if (property->getName() == name) {
                return const_cast<xobj::ZAZPropInfo&>(*property);
            }
        }
        throw std::invalid_argument(name);
    }
};

TEST_F(ValueProperties, ExtremeValuesSurvive) {
    // The length is needed because the text contains a NUL. It counts UTF-16 units: a, NUL and ä
    // take one each, U+1F600 takes two, and the unpaired surrogate D800 makes six. That last unit
    // is not valid UTF-16, so a strict conversion on the way would change it.
    const Value text = std::u16string(u"a\0ä\U0001F600\xD800", 6);
    const struct {
        const char* metaclass;
        const char* property;
        Values values;
    } cases[]{
        {"LiteralInteger", "value", {INT_MIN, -1, 0, INT_MAX}},
        {"Parameter", "lower", {0, INT_MAX}},
        {"LiteralUnlimitedNatural", "value", {"*", "0", "4294967294"}},
        {"Comment", "body", {text, " "}},
        {"Package", "URI", {text, ""}},
    };
    for (const auto& [metaclass, property, values] : cases) {
        const Value element = create(metaclass);
        // The values go into the same element one after another, so each must also fully replace
        // the one before it.
        for (const Value& value : values) {
            element.set(property, value);
            EXPECT_EQ(element.get(property), value) << metaclass;
        }
    }

    const Value literal = create("LiteralString");
    // The same text must also come back from a method result, not just from a property.
    literal.set("value", text);
    EXPECT_EQ(literal.call("stringValue"), text);
}

TEST_F(ValueProperties, AnEmptyValueUnsetsAnOptionalBooleanIntegerOrString) {
    const struct {
        const char* metaclass;
        const char* property;
        Value value;
        Value empty;
        Value unset{}; ///< What it reads then: a bound reads its default.
    } cases[]{
        {"Generalization", "isSubstitutable", false, {}},
        {"TimeConstraint", "firstEvent", true, {}},
        {"Parameter", "lower", 0, {}, 1},
        {"Operation", "lower", 2, {}, 1},
        {"Class", "name", "Order", {}},
        {"Class", "name", "Order", ""},
    };
    for (const auto& [metaclass, property, value, empty, unset] : cases) {
        SCOPED_TRACE(std::string(metaclass) + '.' + property);
        const Value element = create(metaclass);
        // The value differs from what the property reads when unset, for example 0 or 2 against a
        // bound's default of 1. A setter that ignored the empty value would therefore be noticed
        // below.
        element.set(property, value);
        EXPECT_EQ(element.get(property), value);

        element.set(property, empty);
        EXPECT_EQ(element.get(property), unset);
    }
}

TEST_F(ValueProperties, AnEmptyValueLeavesAnEnumerationOrUnlimitedNaturalAsItIs) {
    const struct {
        const char* metaclass;
        const char* property;
        Value value;
    } cases[]{
        {"Connector", "kind", host.call("umlmm.ConnectorKind.Delegation")},
        {"Property", "aggregation", host.call("umlmm.AggregationKind.Shared")},
        {"Property", "upper", "*"},
        {"LiteralUnlimitedNatural", "value", "3"},
    };
    for (const auto& [metaclass, property, value] : cases) {
        const Value element = create(metaclass);
        element.set(property, value);
        // The empty value raises nothing here; it is accepted and has no effect.
        element.set(property, Value());
        EXPECT_EQ(element.get(property), value) << metaclass << '.' << property;
    }
    // A new connector already has a kind, so this property reads as an enumeration value even
    // before anything is set.
    EXPECT_EQ(create("Connector").get("kind").className(), "umlmm.ConnectorKind");
}

TEST_F(ValueProperties, AnUnfitValueIsRefusedAndChangesNothing) {
    // The rows below have the right element type but two values, so it is their count that is
    // refused, at this place.
    const std::string tooMany = " at tqv_hb/marshal/OptionalPrimitiveMarshaling:84:";
    // Logical and integer values are not converted into each other. Among the naturals, 4294967296
    // is 2^32, one more than 32 bits can hold, and the text with a NUL inside must not pass as "2"
    // by being cut short. The last two cases are properties that cannot be set at all, whatever
    // the value.
    const struct {
        const char* metaclass;
        const char* property;
        Value value;
        std::string refusal;
    } cases[]{
        {"Parameter", "lower", Value::row({2, 3}), tooMany},
        {"Generalization", "isSubstitutable", Value::row({false, false}), tooMany},
        {"Parameter", "lower", true, "takes tqvint32"},
        {"Generalization", "isSubstitutable", 0, "takes tqvlogical"},
        {"Class", "isActive", {}, "takes logical scalar"},
        {"Parameter", "upper", "many", "UnlimitedNatural"},
        {"Parameter", "upper", "-1", "UnlimitedNatural"},
        {"Parameter", "upper", "4294967296", "UnlimitedNatural"},
        {"Parameter", "upper", std::string("2\0x", 3), "UnlimitedNatural"},
        {"Parameter", "direction", host.call("umlmm.VisibilityKind.Private"), "takes umlmm."},
        {"Class", "qualifiedName", "A", "property at tqv_hb/marshal/TqvhbStringProperty:51:"},
        {"Extension", "isRequired", true, "property at tqv_hb/marshal/TqvhbPrimitiveProperty:123:"},
    };
    for (const auto& unfit : cases) {
        SCOPED_TRACE(std::string(unfit.metaclass) + '.' + unfit.property);
        const Value element = create(unfit.metaclass);
        // Read from the element itself, so the comparison needs no knowledge of the defaults.
        const Value before = element.get(unfit.property);
        EXPECT_RAISES(element.set(unfit.property, unfit.value), unfit.refusal);
        EXPECT_EQ(element.get(unfit.property), before);
    }
}

TEST_F(ValueProperties, AnOptionalValueChecksTheClassOfTheArrayItself) {
    const TQV::Model own = TQV::NSInterface::FactoryIntf::createNewModel();
    const auto refuses = [&](umlmm::Metaclass metaclass, const char* name, haClassID arrayClass) {
        xobj::ZAZPropInfo& property = propertyOf(std::string(nameOf(metaclass)), name);
        const Array element = hostObjectOf(TQV::castTo<TQV::Object>(umlmm::create(metaclass, own)));
        // One by one is the right size for an optional value, so only the class of the array can
        // be the reason for the refusal.
        const Array value = owned(haCreateNumericMatrix(1, 1, arrayClass));
        // The call receives raw pointers, so both arrays are held in variables that outlive it.
        EXPECT_ANY_THROW(
            property.setValue(omGetArrayElement(element.get(), 0).get(), {value.get()}))
            << name;
    };
    refuses(umlmm::Metaclass::Operation, "lower", haClassID::Logical);
    refuses(umlmm::Metaclass::Generalization, "isSubstitutable", haClassID::Int32);
}

TEST_F(ValueProperties, AHostObjectThatIsNoElementIsRefusedAsANullHandle) {
    // A model is a valid native object but not an element, so converting it to the expected handle
    // leaves that handle null.
    const Array stranger =
        hostObjectOf(TQV::castTo<TQV::Object>(TQV::NSInterface::FactoryIntf::createNewModel()));
    const auto object = omGetArrayElement(stranger.get(), 0);
    // The same empty string goes to properties of different types. Whether it would suit them must
    // not matter, since the object is refused first.
    const Array empty = owned(haCreateString(""));

    for (const char* name : {"isQuery", "lower", "upper", "type", "precondition"}) {
        SCOPED_TRACE(name);
        xobj::ZAZPropInfo& property = propertyOf("Operation", name);
        EXPECT_RAISES(property.getValue(object.get()), "Cannot access NULL ref");
        EXPECT_RAISES(property.setValue(object.get(), {empty.get()}), "Cannot access NULL ref");
    }
    // A string property, which the list above lacks; only its setter is tried.
    EXPECT_RAISES(propertyOf("Comment", "body").setValue(object.get(), {empty.get()}),
                  "Cannot access NULL ref");
}

} // namespace
