/*
 * Checks which method or property the host reaches for a name and a list of arguments, and what it
 * says when nothing fits. The tests declare small classes whose methods answer a fixed number, so
 * the number that comes back tells which record was chosen. Calls go either through the host by
 * class name or through an object, and both routes must agree on inheritance, overloads and static
 * records. Failed calls are judged by their message, and one test has a property that stores
 * arrays to show that assignments follow the same strict types.
 */
#include "tests/platform/host/hand_made.h"

namespace {

using namespace hand_made;
using HostDispatch = Fixture;

// The lineage puts both sides before the shared top and lists the top once. Going through it in
// order, "both" stops at Left with 1, "right" is absent from Left and stops at Right with 2, and
// "top" gets as far as Top with 3. Bottom is declared before its superclasses, so the order of
// declaration must not matter.
TEST_F(HostDispatch, InADiamondEitherSideWinsOverTheTop) {
    declare("Bottom", {"Left", "Right"});
    declare("Left", {"Top"}, [](ZAZClass& c) { addMethod(c, "both", 1, "Left"); });
    declare("Right", {"Top"}, [](ZAZClass& c) {
        addMethod(c, "both", 2, "Right");
        addMethod(c, "right", 2, "Right");
    });
    declare("Top", {}, [](ZAZClass& c) {
        for (const char* name : {"both", "right", "top"}) {
            addMethod(c, name, 3, "Top");
        }
    });
    const Value bottom = host.call("Bottom");

    EXPECT_THAT(host.lineage("Bottom"), testing::ElementsAre("Bottom", "Left", "Right", "Top"));
    EXPECT_EQ(bottom.call("both"), 1);
    EXPECT_EQ(bottom.call("right"), 2);
    EXPECT_EQ(bottom.call("top"), 3);
    // An object of Left alone has no Right in its lineage, so the same name now ends at Top.
    EXPECT_EQ(host.call("Left").call("right"), 3);
    EXPECT_TRUE(bottom.isA("Right"));
    EXPECT_FALSE(host.call("Left").isA("Right"));
}

// Each overload has its own tag from 0 to 5, and no two take the same count and types, so a wrong
// choice shows as a wrong number.
TEST_F(HostDispatch, OverloadsAreChosenByCountAndTypeStrictly) {
    declare("Other");
    declare("Sub", {"Base"});
    declare("Base", {}, [](ZAZClass& c) {
        addMethod(c, "f", 0, "Base");
        addMethod(c, "f", 1, "Base", {"logical scalar"});
        addMethod(c, "f", 2, "Base", {"int32 scalar"});
        addMethod(c, "f", 3, "Base", {"Base"});
        addMethod(c, "f", 4, "Base", {"char vector"});
        addMethod(c, "f", 5, "Base", {"int32 scalar", "logical scalar", "char vector", "Sub"});
    });
    const Value base = host.call("Base");
    const Value sub = host.call("Sub");
    const Value other = host.call("Other");

    EXPECT_EQ(base.call("f"), 0);
    EXPECT_EQ(base.call("f", 7, true, "x", sub), 5);
    // A class parameter takes the class itself, a subclass, an empty value and a row of objects.
    // The plain values must reach their own type: true gives 1 and not 2, although a looser match
    // could read it as a number.
    const std::pair<Value, int> fitting[]{{true, 1}, {1, 2},       {base, 3},
                                          {sub, 3},  {Value(), 3}, {Value::row({sub, base}), 3},
                                          {"x", 4}};
    for (const auto& [argument, overload] : fitting) {
        EXPECT_EQ(base.call("f", argument), overload) << argument;
    }
    // One foreign element spoils a whole row of objects. A row is no scalar even at length one,
    // which is why the row holding just true does not reach the logical overload.
    for (const Value& misfit :
         {other, Value::row({base, other}), Value::row({1, 2}), Value::row({true})}) {
        EXPECT_RAISES(base.call("f", misfit), "No signature of Base.f") << misfit;
    }
    // Only the overload with four parameters can give these reasons. An empty value fits a class
    // but not an int32 scalar, and a Base does not pass where Sub is wanted, though the reverse is
    // accepted above.
    EXPECT_RAISES(base.call("f", Value(), true, "x", sub), "argument 1 is empty array");
    EXPECT_RAISES(base.call("f", 7, true, "x", base), "argument 4 is Base, not Sub");
    EXPECT_RAISES(base.call("f", 1, 2, 3, 4, 5, 6), "takes 4 argument(s), not 6");
}

TEST_F(HostDispatch, InheritedOverloadsStayUnlessARecordOverridesAll) {
    declare("Base", {}, [](ZAZClass& c) { addMethod(c, "f", 1, "Base", {"int32 scalar"}); });
    // This overload takes no arguments, so f(0) does not fit it and the inherited one answers with
    // 1.
    declare("Adding", {"Base"}, [](ZAZClass& c) { addMethod(c, "f", 2, "Adding"); });
    declare("Hiding", {"Base"}, [](ZAZClass& c) {
        // The flag on this one record shuts out every inherited f, while the unflagged overload
        // beside it stays callable. Below inherits that state, so f(0) finds no int32 signature
        // there.
        addMethod(c, "f", 3, "Hiding", {}, MethodAttributes::overridesAll);
        addMethod(c, "f", 4, "Hiding", {"logical scalar"});
    });
    declare("Below", {"Hiding"});

    EXPECT_EQ(host.call("Adding").call("f", 0), 1);
    EXPECT_EQ(host.call("Below").call("f", true), 4);
    EXPECT_RAISES(host.call("Below").call("f", 0), "No signature of Below.f");
}

TEST_F(HostDispatch, OnlyAStaticRecordGoesWithoutTheObject) {
    declare("Sub", {"Base"});
    declare("Base", {}, [](ZAZClass& c) {
        // With a null self the signature has no place for the object. Called on an object, the
        // static record still gets just the 0 as its argument.
        addMethod(c, "shared", 1, nullptr, {"int32 scalar"}, MethodAttributes::isStatic);
        // Here the object itself becomes the first declared argument, so Base.first(sub) and
        // sub.first() are the same call. Without an object the count is one short.
        addMethod(c, "first", 2, nullptr, {"Base"}, MethodAttributes::firstArgument);
    });
    const Value sub = host.call("Sub");

    EXPECT_EQ(host.call("Sub.shared", 0), 1);
    EXPECT_EQ(sub.call("shared", 0), 1);
    EXPECT_EQ(host.call("Base.first", sub), 2);
    EXPECT_EQ(sub.call("first"), 2);
    EXPECT_RAISES(host.call("Base.first"), "takes 1 argument(s), not 0");
    // The constructor is registered under the class name like any other record, yet it must not be
    // reachable as a method of an object.
    EXPECT_RAISES(sub.call("Base"), "has no method 'Base'");
}

// The signatures are listed in the order they were added, each with its own reason. In the first
// one the 1 fits, so argument 2 is blamed; the second already fails on the count.
TEST_F(HostDispatch, AFailedMatchSaysWhyEachSignatureDidNotFit) {
    declare("Shape", {}, [](ZAZClass& c) {
        addMethod(c, "move", 0, "Shape", {"int32 scalar", "int32 scalar"});
        addMethod(c, "move", 0, "Shape", {"Shape"});
    });

    EXPECT_EQ(messageOf([&] { host.call("Shape").call("move", 1, "far"); }),
              "No signature of Shape.move fits the call. On offer:\n"
              "  move(int32 scalar, int32 scalar) -> int32 scalar: argument 2 is char, not int32 "
              "scalar\n"
              "  move(Shape) -> int32 scalar: takes 1 argument(s), not 2");
}

// The wording depends on the route: a call may mean a class or a package, while a listing can only
// mean a class. For a dotted name the part before the dot is reported. Methods and properties are
// looked up apart, so the method "area" is not found as a property.
TEST_F(HostDispatch, AnUnknownNameIsNamedAndCaseMatters) {
    declare("Shape", {}, [](ZAZClass& c) { addMethod(c, "area", 0, "Shape"); });
    const Value shape = host.call("Shape");

    EXPECT_RAISES(host.call("shape"), "Unknown class or package 'shape'");
    EXPECT_RAISES(host.call("shape.area", shape), "Unknown class or package 'shape'");
    EXPECT_RAISES(host.list("shape"), "Unknown class 'shape'");
    EXPECT_RAISES(host.list(""), "Unknown class ''");
    EXPECT_RAISES(host.classNames("geometry"), "Unknown package 'geometry'");
    EXPECT_RAISES(shape.call("Area"), "Class Shape has no method 'Area'");
    EXPECT_RAISES(shape.call(""), "Class Shape has no method ''");
    EXPECT_RAISES(shape.get("area"), "Class Shape has no property 'area'");
    EXPECT_RAISES(shape.set("area", 1), "Class Shape has no property 'area'");
    EXPECT_RAISES(Value(1).call("area"), "Cannot call 'area' on int32 scalar");
    EXPECT_RAISES(Value().get("area"), "Cannot reach the property 'area' of empty array");
}

/// Keeps the last array that it was given.
class Slot final : public xobj::factory::impl::PropertyImplBase {
public:
    Slot(const char* name, const char* type)
        : PropertyImplBase(name, xobj::factory::PropertyAttributes::none), type_(interned(type)) {}

    xobj::ZAZInterned getDataType() const override { return type_; }
    // Hands out an extra reference, which releaseValue gives back, so the slot keeps its own. An
    // array must have been stored before, as retain is called on it without a check.
    ZAZValue getValue(xobj::ZAZInterface*) override {
        kept_->retain();
        return {kept_.get()};
    }
    // Takes its reference before the reset lets go of the former array, so storing the array that
    // is already held cannot free it in between. The object is ignored: the value belongs to the
    // property, not to one instance.
    void setValue(xobj::ZAZInterface*, ZAZValue value) override {
        value.array->retain();
        kept_.reset(value.array);
    }
    void releaseValue(xobj::ZAZInterface*, ZAZValue value) override { value.array->release(); }

private:
    xobj::ZAZInterned type_;
    xobj::ArrayPtr kept_;
};

TEST_F(HostDispatch, APropertyTakesOnlyWhatFitsItsType) {
    // Maps a type name to int32 without asking for a scalar, so "sizes" accepts both 3 and the row
    // of 1 and 2.
    xobj::factory::addDataType("numbers", haClassID::Int32);
    declare("Other");
    declare("Sub", {"Base"});
    declare("Base", {}, [](ZAZClass& c) {
        c.addProperty(std::make_unique<Slot>("peer", "Base"));
        c.addProperty(std::make_unique<Slot>("sizes", "numbers"));
    });
    const Value sub = host.call("Sub");
    sub.set("peer", sub);
    sub.set("sizes", 3);

    for (const Value& misfit : {host.call("Other"), Value(true), Value("x")}) {
        EXPECT_RAISES(sub.set("peer", misfit), "Sub.peer takes Base, not " + misfit.className());
        EXPECT_RAISES(sub.set("sizes", misfit), "Sub.sizes takes numbers");
    }

    // The refused assignments must have left the earlier values in place.
    EXPECT_EQ(sub.get("peer"), sub);
    EXPECT_EQ(sub.get("sizes"), 3);
    sub.set("sizes", Value::row({1, 2}));
    EXPECT_EQ(sub.get("sizes"), Value::row({1, 2}));
    // Emptying the slot also lets go of sub, which was stored in a property of its own class.
    // Otherwise the object would still be alive when the fixture looks for leftovers.
    sub.set("peer", Value());
    EXPECT_TRUE(sub.get("peer").isEmpty());
}

} // namespace
