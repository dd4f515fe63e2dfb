// Both kinds of value container, behind the proxy, as the creator makes them.

#include "platform/umlmm/value_types.h"
#include "tests/support/checks.h"
#include "values/sequence_creator.h"

namespace {

using TQV::Generic::IteratorOwner;
using TQV::Generic::Ref;
using TQV::Generic::SequenceIntf;
using umlmm::Integer;
using Options = TQV::SequenceCreationOptions;
using Numbers = std::vector<int>;

constexpr TQV::Deviant d;

Ref box(int number) {
    return TQV::Generic::makeValueRef(Integer(number));
}

int numberIn(const Ref& value) {
    return TQV::Generic::unbox<Integer>(value).value();
}

TQV::Sequence<Integer> make(Options::Kind kind, bool unique = false, bool counted = true) {
    return TQV::SequenceCreator<Integer>({d, kind, unique, counted});
}

class ValueContainer : public testing::TestWithParam<Options::Kind> {
protected:
    // The member initialisers have already made the handle and its reference, so each test starts
    // from 7, 3, 5.
    ValueContainer() {
        for (const int number : {7, 3, 5}) {
            sequence.generic_push_back(d, box(number));
        }
    }

    static bool isList() { return GetParam() == Options::STD_VECTOR; }

    // Steps from the beginning, so on the three starting elements at(3) is the end; one step more
    // would be refused.
    IteratorOwner at(int index) const {
        IteratorOwner iterator = sequence.generic_begin(d);
        for (; index > 0; --index) {
            iterator->next(d);
        }
        return iterator;
    }

    /// By iterator, checked against the indices.
    Numbers contents() const {
        Numbers numbers;
        for (const auto it = at(0); !it->equal(sequence.generic_end(d).get()); it->next(d)) {
            EXPECT_EQ(it->current(d), sequence.generic_at(d, static_cast<int>(numbers.size())));
            numbers.push_back(numberIn(it->current(d)));
        }
        EXPECT_EQ(sequence.generic_size(d), std::ssize(numbers));
        EXPECT_EQ(sequence.generic_empty(d), numbers.empty());
        return numbers;
    }

    /// How a refusal ends, with the line of the list or of the multi-index sequence.
    static std::string refusal(const std::string& message, int listLine, int multiIndexLine) {
        // The closing colon pins down the whole line number, since EXPECT_RAISES looks for a
        // substring: without it, 13 would also match 131.
        return message + " at tqv/kernel/containers/sequence/" +
               (isList() ? "list/ListQImplForPrimitives:"
                         : "multi_index/MultiIndexImplForPrimitives:") +
               std::to_string(isList() ? listLine : multiIndexLine) + ':';
    }

    // The order of these two matters, as the reference is bound to what the handle holds. It does
    // not keep the container alive; the handles do.
    TQV::Sequence<Integer> handle = make(GetParam());
    SequenceIntf& sequence = *handle.intf();
};

// The lambda names the parameters, so that results read List and MultiIndex instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(, ValueContainer,
                         testing::Values(Options::STD_VECTOR, Options::MULTI_INDEX),
                         [](const auto& kind) {
                             return kind.param == Options::STD_VECTOR ? "List" : "MultiIndex";
                         });

TEST_P(ValueContainer, EditsByIndexAndByValue) {
    // The starting 7 3 5 becomes 5 7 3 5, then 5 7 3 5 9 with index 4 equal to the size, then 5 1
    // 7 3 5 9, and the replacement turns its only 3 into 5.
    sequence.generic_push_front(d, box(5));
    sequence.generic_insert(d, 4, box(9));
    sequence.generic_insert(d, 1, box(1));
    sequence.generic_replace(d, 3, box(5));
    EXPECT_EQ(contents(), (Numbers{5, 1, 7, 5, 5, 9}));
    EXPECT_TRUE(sequence.generic_contains(d, box(9)));
    EXPECT_FALSE(sequence.generic_contains(d, box(3)));

    // Removing a value that is absent is no error but answers 0. Removing the three fives leaves 1
    // 7 9.
    EXPECT_EQ(sequence.generic_removeAll(d, box(3)), 0);
    EXPECT_EQ(sequence.generic_removeAll(d, box(5)), 3);
    EXPECT_EQ(numberIn(sequence.generic_front(d)), 1);
    EXPECT_EQ(numberIn(sequence.generic_back(d)), 9);

    sequence.generic_erase(d, 1);
    EXPECT_EQ(contents(), (Numbers{1, 9}));
    sequence.generic_pop_front(d);
    sequence.generic_push_back(d, box(2));
    sequence.generic_pop_back(d);
    EXPECT_EQ(contents(), Numbers{9});
    sequence.generic_clear(d);
    EXPECT_EQ(contents(), Numbers{});
}

TEST_P(ValueContainer, EditsAtIteratorsAnswerTheNewOrTheFollowingPosition) {
    EXPECT_EQ(numberIn(sequence.generic_insert(d, at(3).get(), box(9))->current(d)), 9);
    const IteratorOwner inserted = sequence.generic_insert(d, at(1).get(), box(1));
    EXPECT_TRUE(inserted->equal(at(1).get()));
    EXPECT_EQ(contents(), (Numbers{7, 1, 3, 5, 9}));

    // From 7 1 3 5 9, erasing the 1 answers the 3 that follows.
    EXPECT_EQ(numberIn(sequence.generic_erase(d, inserted.get())->current(d)), 3);
    // An empty range removes nothing and answers its own position.
    EXPECT_EQ(numberIn(sequence.generic_erase(d, at(1).get(), at(1).get())->current(d)), 3);
    // The second iterator is exclusive: places 1 and 2 go, which leaves 7 9.
    EXPECT_EQ(numberIn(sequence.generic_erase(d, at(1).get(), at(3).get())->current(d)), 9);
    const IteratorOwner end = sequence.generic_erase(d, at(1).get());
    EXPECT_TRUE(end->equal(sequence.generic_end(d).get()));
    EXPECT_EQ(contents(), Numbers{7});

    // A clone moves on its own, so stepping it back leaves the original at the end.
    const IteratorOwner clone = end->clone();
    clone->previous(d);
    EXPECT_EQ(numberIn(clone->current(d)), 7);
    EXPECT_FALSE(clone->equal(end.get()));
}

TEST_P(ValueContainer, ABadIndexIsRefusedAtItsPublishedLine) {
    // An insertion may go to index 3, just behind the last element, so its first bad index is 4;
    // for the others it is 3. The line numbers are those of the refusal of a negative index; the
    // refusal of too large an index comes from the next line.
    const struct {
        std::function<void(int)> operation;
        int firstBad, listLine, multiIndexLine;
    } cases[] = {{[&](int i) { sequence.generic_at(d, i); }, 3, 131, 251},
                 {[&](int i) { sequence.generic_insert(d, i, box(1)); }, 4, 200, 314},
                 {[&](int i) { sequence.generic_erase(d, i); }, 3, 243, 351},
                 {[&](int i) { sequence.generic_replace(d, i, box(1)); }, 3, 309, 412}};
    for (const auto& c : cases) {
        EXPECT_RAISES(c.operation(-1),
                      refusal("sequence index must be positive", c.listLine, c.multiIndexLine));
        EXPECT_RAISES(c.operation(c.firstBad), refusal("sequence index out of bounds",
                                                       c.listLine + 1, c.multiIndexLine + 1));
    }
    EXPECT_EQ(contents(), (Numbers{7, 3, 5}));

    sequence.generic_clear(d);
    EXPECT_RAISES(sequence.generic_front(d), refusal("sequence is empty", 141, 261));
    EXPECT_RAISES(sequence.generic_back(d), refusal("sequence is empty", 150, 270));
    EXPECT_RAISES(sequence.generic_pop_back(d), refusal("sequence is empty", 254, 362));
    EXPECT_RAISES(sequence.generic_pop_front(d), refusal("sequence is empty", 262, 371));
}

TEST_P(ValueContainer, AMisusedIteratorIsRefusedAndChangesNothing) {
    EXPECT_RAISES(at(3)->current(d), "at the end");
    EXPECT_RAISES(at(3)->next(d), "at the end");
    EXPECT_RAISES(at(0)->previous(d), "at the beginning");
    EXPECT_RAISES(sequence.generic_erase(d, at(3).get()), "at the end");
    EXPECT_RAISES(sequence.generic_erase(d, at(2).get(), at(1).get()), "reversed");

    // A null iterator counts as a stranger too. The other two come from temporary handles, so they
    // outlast the handles of their sequences, and one of them is of the same kind as the sequence
    // under test.
    const IteratorOwner strangers[] = {nullptr, make(Options::STD_VECTOR).intf()->generic_end(d),
                                       make(Options::MULTI_INDEX).intf()->generic_end(d)};
    for (const IteratorOwner& stranger : strangers) {
        EXPECT_FALSE(at(0)->equal(stranger.get()) || at(3)->equal(stranger.get()));
        EXPECT_RAISES(sequence.generic_insert(d, stranger.get(), box(1)), "another sequence");
        EXPECT_RAISES(sequence.generic_erase(d, stranger.get()), "another sequence");
        EXPECT_RAISES(sequence.generic_erase(d, at(0).get(), stranger.get()), "another sequence");
    }
    EXPECT_EQ(contents(), (Numbers{7, 3, 5}));
}

TEST_P(ValueContainer, AnIteratorNeverComesToStandOnAnotherElement) {
    const IteratorOwner before = at(0);
    const IteratorOwner removed = at(1);
    const IteratorOwner after = at(2);

    sequence.generic_removeAll(d, box(3));
    // A hundred insertions at the freed place make it likely that storage is moved or reused,
    // which a remembered address would not notice.
    for (int number = 0; number < 100; ++number) {
        sequence.generic_insert(d, 1, box(number));
    }
    // Replacing changes the value under an iterator but leaves the iterator valid.
    sequence.generic_replace(d, 0, box(8));

    EXPECT_EQ(numberIn(before->current(d)), 8);
    EXPECT_RAISES(removed->current(d), "no longer valid");
    EXPECT_RAISES(sequence.generic_erase(d, removed.get()), "no longer valid");
    // Elements of the list shift on an edit in front of them, so it gives up later iterators; the
    // multi-index sequence keeps them on their element.
    if (isList()) {
        EXPECT_RAISES(after->current(d), "no longer valid");
    } else {
        EXPECT_EQ(numberIn(after->current(d)), 5);
    }
}

TEST_P(ValueContainer, ABoxOfAnotherTypeIsRefusedAndReleased) {
    const Ref other = TQV::Generic::makeValueRef(umlmm::UnlimitedNatural(3));

    EXPECT_RAISES(numberIn(other), "of another type");
    EXPECT_RAISES(sequence.generic_push_back(d, other), "of another type");
    EXPECT_RAISES(sequence.generic_replace(d, 0, other), "of another type");
    EXPECT_RAISES(sequence.generic_contains(d, other), "of another type");
    EXPECT_RAISES(sequence.generic_removeAll(d, other), "of another type");

    // A count of 1 means that only the local reference is left, so no refused call has kept one.
    EXPECT_EQ(static_cast<TQV::Generic::Box<umlmm::UnlimitedNatural>*>(other.box)->count, 1U);
    EXPECT_EQ(contents(), (Numbers{7, 3, 5}));
}

TEST_P(ValueContainer, TheLastHandleEndsItAndTheLastIteratorEndsItsStorage) {
    const IteratorOwner iterator = at(1);
    TQV::Sequence<Integer> copy = handle;
    EXPECT_EQ(sequence.numRef(), 2);
    const std::size_t alive = TQV::Cleanup::liveObjects();

    handle = {};
    EXPECT_EQ(TQV::Cleanup::liveObjects(), alive);
    // The last handle releases both objects, so the member reference must not be used from here
    // on.
    copy = {};
    EXPECT_EQ(TQV::Cleanup::liveObjects(), alive - 2) << "the proxy and the container";

    // The iterator still reaches the elements, from the 3 on to the 5.
    iterator->next(d);
    EXPECT_EQ(numberIn(iterator->current(d)), 5);
}

TEST_P(ValueContainer, WithoutCountingItIsTheCallersToDelete) {
    // With counting off, the temporary handle goes away without deleting the sequence, and the
    // smart pointer owns it.
    const std::unique_ptr<SequenceIntf> bare(make(GetParam(), false, false).intf());

    EXPECT_EQ(bare->numRef(), 0);
    EXPECT_TRUE(bare->generic_empty(d));
    bare->generic_push_back(d, box(1));
    EXPECT_FALSE(bare->generic_empty(d));
}

TEST_P(ValueContainer, OnlyTheMultiIndexSequenceNamesItsHostClass) {
    // The list hands back the default it is given; the multi-index sequence answers the modifiable
    // or the immutable class according to the flags.
    EXPECT_STREQ(sequence.generic_getXobjName(false, true, "default"),
                 isList() ? "default" : "umlmm.SequenceOfInteger");
    EXPECT_STREQ(sequence.generic_getXobjName(true, false, "default"),
                 isList() ? "default" : "umlmm.ImmutableSequenceOfInteger");
}

TEST(ValueList, AnEditInvalidatesEveryIteratorAtAndAfterItsPlace) {
    const TQV::Sequence<Integer> handle = make(Options::STD_VECTOR);
    SequenceIntf& list = *handle.intf();
    for (const int number : {7, 3, 5, 9}) {
        list.generic_push_back(d, box(number));
    }
    // Two at each place, made from the first on, so that the places already taken move as the
    // list makes room for more.
    std::vector<IteratorOwner> iterators;
    // The test for the end follows the cloning, so the end gets its two as well: ten iterators,
    // with 2p and 2p + 1 at place p.
    for (const IteratorOwner walker = list.generic_begin(d);; walker->next(d)) {
        iterators.push_back(walker->clone());
        iterators.push_back(walker->clone());
        if (walker->equal(list.generic_end(d).get())) {
            break;
        }
    }
    iterators[1] = nullptr; // Of the first place, which has moved the most.

    // Place 2 held the 5, so iterators 4 to 9, at places 2, 3 and the end, are refused, while
    // those before it keep their elements.
    list.generic_erase(d, 2);
    EXPECT_EQ(numberIn(iterators[0]->current(d)), 7);
    EXPECT_EQ(numberIn(iterators[2]->current(d)), 3);
    EXPECT_EQ(numberIn(iterators[3]->current(d)), 3);
    for (std::size_t i = 4; i < iterators.size(); ++i) {
        EXPECT_RAISES(iterators[i]->current(d), "no longer valid") << i;
    }

    // An edit at place 0 leaves none valid, and moving is refused as much as reading.
    list.generic_push_front(d, box(1));
    for (const std::size_t i : {0, 2, 3}) {
        EXPECT_RAISES(iterators[i]->next(d), "no longer valid") << i;
    }
}

TEST(ValueSequenceCreator, RefusesWhatItCannotMakeAndPassesTheDeviantOn) {
    const std::string source = " at tqv/kernel/containers/sequence/SequenceCreator:";
    EXPECT_RAISES(make(Options::STD_VECTOR, true),
                  "cannot use STD_VECTOR and aIsUnique together" + source + "85:");
    EXPECT_RAISES(make(Options::Kind{2}),
                  "unknown sequence implementation requested" + source + "102:");

    const TQV::Deviant deviant = TQV::Deviant::fresh();
    // The multi-index kind accepts the uniqueness that the list refuses.
    EXPECT_EQ(TQV::SequenceCreator<Integer>({deviant, Options::MULTI_INDEX, true, true}).deviant(),
              deviant);
}

} // namespace
