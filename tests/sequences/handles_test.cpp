/*
 * Checks how sequences and iterators behave as handles in host code: what they keep alive, when
 * they become invalid, which types they fit and what a null one does. Some sequences are made on
 * their own and some are read from an element's property; the iterators of the latter end with the
 * element. Several tests take handles first, then edit through one of them and look through the
 * others, so the order of their statements matters.
 */
#include "tests/support/model_fixture.h"

namespace {

using SequenceHandles = ModelFixture;

TEST_F(SequenceHandles, AnyModelOrNoneMakesAChangeableSequence) {
    for (const Value& owner : {model, model.call("asImmutable"), Value()}) {
        // Both sequences get 7 twice. The plain one holds 7, 7 afterwards, while the unique one
        // ignores the second without raising and holds a single 7.
        for (const auto& [make, expected] :
             {std::pair{"make", Values{7, 7}}, std::pair{"makeUnique", Values{7}}}) {
            const Value sequence = host.call(std::string("umlmm.SequenceOfInteger.") + make, owner);
            sequence.call("append", 7);
            sequence.call("append", 7);
            // The class is the same for both, so it does not tell whether a sequence is unique.
            EXPECT_EQ(sequence.className(), "umlmm.SequenceOfInteger");
            EXPECT_EQ(sequence.items(), expected) << make << ' ' << owner;
        }
    }
}

TEST_F(SequenceHandles, AnIteratorKeepsItsSequenceAlive) {
    // A text of 100 characters is too long for the small-string buffers of the common standard
    // libraries, so it has heap memory of its own that must stay alive.
    const std::map<std::string, Values> cases{{"String", {std::string(100, 'a'), "b"}},
                                              {"Class", {create("Class"), create("Class")}}};
    for (const auto& [type, values] : cases) {
        // The sequence is a temporary that ends with this statement; from here on the iterator is
        // the only handle to it.
        const Value iterator = sequenceOf(type, values).call("end");
        iterator.call("getPrev");
        EXPECT_EQ(iterator.call("item"), values[1]);
        iterator.call("getPrev");
        EXPECT_EQ(iterator.call("clone").call("item"), values[0]);
        // The iterator stood on the first of two values, so a third step back has nowhere to go.
        EXPECT_RAISES(iterator.call("getPrev"), "at the beginning");
    }
}

TEST_F(SequenceHandles, IteratorsOnOneElementLeaveItOneByOneAndLoseItTogether) {
    const Value numbers = sequenceOf("Integer", {1, 2, 3});
    const Value start = numbers.call("begin");
    Values onTwo(6);
    for (Value& iterator : onTwo) {
        // Each clone moves by itself, so start remains on 1 while all six come to stand on 2.
        iterator = start.call("clone");
        iterator.call("getNext");
    }
    // The assignments run from right to left. Iterators 1 and 3 remain, and the sequence must
    // still know both after their neighbours have gone.
    onTwo[5] = onTwo[4] = onTwo[2] = onTwo[0] = Value(); // The newest two, one between, the oldest.
    // Leaves element 2 before the erase, so it must stay valid although it was cloned from an
    // iterator that will not.
    const Value leaver = onTwo[1].call("clone");
    leaver.call("getNext");

    // Only one of the two iterators is passed, but both stand on the erased element and both
    // become invalid.
    const Value following = numbers.call("erase", onTwo[3]);

    for (const Value& iterator : {onTwo[1], onTwo[3]}) {
        for (const char* method : {"item", "getNext", "getPrev", "clone"}) {
            EXPECT_RAISES(iterator.call(method), "no longer valid");
        }
        // A valid iterator cannot be compared with an invalid one either; the answer is an error,
        // not false.
        EXPECT_RAISES(leaver.call("eq", iterator), "no longer valid");
    }
    EXPECT_EQ(following.call("eq", leaver), Value(true));
    EXPECT_EQ(leaver.call("item"), Value(3));
    // From 3 the step back must lead straight to 1, where start has been all along.
    leaver.call("getPrev");
    EXPECT_EQ(leaver.call("eq", start), Value(true));
    EXPECT_EQ(numbers.items(), (Values{1, 3}));
}

TEST_F(SequenceHandles, AnIteratorOfADestroyedElementsPropertyRaises) {
    const Value expression = create("OpaqueExpression");
    expression.get("body").call("append", "text");
    add(expression, "ownedComment", "Comment");
    // Taken before the element is destroyed, from three properties and from both ends.
    const Values iterators{expression.get("body").call("begin"),
                           expression.get("ownedComment").call("begin"),
                           expression.get("ownedElement").call("end")};

    expression.call("destroy");

    for (const Value& iterator : iterators) {
        for (const char* method : {"item", "getNext", "getPrev", "clone"}) {
            // This comes before any check of the position: getPrev at a beginning or item at an
            // end would otherwise raise a different message.
            EXPECT_RAISES(iterator.call(method), "has been destroyed");
        }
    }
}

TEST_F(SequenceHandles, AReadOnlyViewGivesReadOnlyIterators) {
    const Value expression = create("OpaqueExpression");
    const Value body = expression.get("body");
    // The view is read before anything is appended. It shows the later edits, so it is no copy.
    const Value view = expression.call("asImmutable").get("body");
    body.call("append", "a");
    body.call("append", "b");

    // Cloning must not turn a read-only iterator into a changeable one.
    const Value iterator = view.call("begin").call("clone");
    EXPECT_EQ(iterator.className(), "umlmm.StringImmutableIterator");
    // Changeable and read-only iterators can be compared in either direction when they stand in
    // the same sequence.
    EXPECT_EQ(iterator.call("eq", body.call("begin")), Value(true));
    EXPECT_EQ(body.call("begin").call("eq", iterator), Value(true));
    iterator.call("getNext");
    EXPECT_EQ(iterator.call("item"), view.call("back"));

    EXPECT_THROW(view.call("clear"), xobj::Error);
    // Naming the changeable class explicitly must not get around the read-only one.
    EXPECT_THROW(host.call("umlmm.SequenceOfString.clear", view), xobj::Error);
    // Even a changeable sequence does not accept a read-only iterator as the place to erase.
    EXPECT_THROW(body.call("erase", iterator), xobj::Error);
    EXPECT_EQ(view.items(), (Values{"a", "b"}));
}

TEST_F(SequenceHandles, ASequenceOrIteratorOfAnotherTypeIsRefused) {
    const Value strings = sequenceOf("String", {"1"});
    // Both sequences hold the same text, so only their types differ.
    const Value naturals = sequenceOf("UnlimitedNatural", {"1"});

    // Calls by full name pass the handle as an ordinary argument, so its type must be checked
    // there as well.
    EXPECT_THROW(host.call("umlmm.SequenceOfString.front", naturals), xobj::Error);
    EXPECT_THROW(host.call("umlmm.StringIterator.item", naturals.call("begin")), xobj::Error);
    EXPECT_THROW(strings.call("erase", naturals.call("begin")), xobj::Error);
}

TEST_F(SequenceHandles, AQueryTakesAnyFittingSequenceAndAnswersAReadOnlyOne) {
    const Value heir = create("Class");
    const Value members = sequenceOf("Property", {named("Property", "a"), named("Property", "b")});

    // The sequence is changeable and holds properties, yet it fits a query that answers with
    // read-only named elements.
    const Value inherited = heir.call("inherit", members);

    EXPECT_EQ(inherited.className(), "umlmm.ImmutableSequenceOfImmutableNamedElement");
    EXPECT_EQ(namesIn(inherited), "a b");
    // A null sequence counts as an empty one here.
    EXPECT_EQ(namesIn(heir.call("inherit", Value())), "");
    EXPECT_THROW(heir.call("inherit", sequenceOf("Integer", {1})), xobj::Error);
}

TEST_F(SequenceHandles, EveryMethodRefusesANullSelf) {
    const std::string nullSequence =
        "Cannot access NULL sequence. Use MakeSequence to create sequences.See "
        "testSequenceCreation in tqv/kernel/unittest/sequence_tests. at "
        "tqv/kernel/containers/sequence/SequenceRef:108:";
    const std::string nullIterator = "Cannot access NULL ref. Use isValid() before calling methods";
    const std::string source = " at tqv/kernel/containers/iterator/Iterator:";
    // The messages end with the place that raises them, which differs between changeable and
    // read-only iterators. For the iterator over elements only the common part is compared.
    const std::map<std::string, std::string> messages{
        {"umlmm.SequenceOfInteger", nullSequence},
        {"umlmm.ImmutableSequenceOfInteger", nullSequence},
        {"umlmm.SequenceOfClass", nullSequence},
        {"umlmm.IntegerIterator", nullIterator + source + "85:"},
        {"umlmm.IntegerImmutableIterator", nullIterator + source + "41:"},
        {"umlmm.ClassIterator", nullIterator}};

    for (const auto& [name, message] : messages) {
        for (const xobj::ZAZMethodInfo* method : host.list(name).methods) {
            Values arguments;
            // The inputs include self, which becomes null like other handles. An int32 gets 0 to
            // satisfy its type; as an index 0 would be refused too, so self must be checked first.
            for (const xobj::ZAZInterned type : method->getMethodSignature()->inputs) {
                arguments.push_back(type.text() == std::string("int32 scalar") ? Value(0)
                                                                               : Value());
            }
            // Static functions such as make have no self.
            if (!method->isStatic()) {
                EXPECT_RAISES(host.apply(name + '.' + method->getName(), arguments), message)
                    << ' ' << name << '.' << method->getName();
            }
        }
    }
}

} // namespace
