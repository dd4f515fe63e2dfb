// What the containers share, copy and count, seen from inside.

#include "platform/tqv/ref_instances.h"
#include "platform/umlmm/value_types.h"
#include "tests/support/checks.h"
#include "values/multi_index_sequence.h"
#include "values/sequence_proxy.h"
#include "values/value_list.h"

namespace {

using TQV::Generic::makeValueRef;
using TQV::Generic::Ref;

// Passed as the first argument to the generic container calls below.
constexpr TQV::Deviant d;

/// A value that counts what is done with it.
struct Probe {
    static constexpr std::string_view name = "Probe";
    static inline int comparisons = 0;
    static inline int copies = 0;

    explicit Probe(int value) : number(value) {}
    // Declaring the copies suppresses the implicit moves, so a Probe that is moved, as when a
    // vector grows, counts as copied too.
    Probe(const Probe& other) : number(other.number) { ++copies; }
    Probe& operator=(const Probe& other) {
        ++copies;
        number = other.number;
        return *this;
    }

    auto operator<=>(const Probe& other) const {
        ++comparisons;
        return number <=> other.number;
    }
    bool operator==(const Probe& other) const { return (*this <=> other) == 0; }

    int number;
};

using Array = std::vector<Probe>;
using Wrapper = Performance::COWWrapperContainerSequential<Array>;

int sharers() {
    // The block counts itself once, so 1 is taken off: with two wrappers on it the count is 3 and
    // the answer 2.
    return Wrapper::Data::getSharedNull()->count - 1;
}

TEST(CopyOnWriteStorage, WrappersShareTheEmptyBlockUntilTheyWrite) {
    {
        Wrapper reader;
        Wrapper writer;
        EXPECT_EQ(&reader.read(), &writer.read());
        EXPECT_EQ(sharers(), 2);

        // Three holders, counting the block itself, make this write copy the container into a new
        // block with a count of 1. The second write below finds that 1 and returns the same
        // container.
        Array& own = writer.write();
        own.emplace_back(1);
        EXPECT_EQ(&writer.write(), &own);
        EXPECT_TRUE(reader.read().empty());
        EXPECT_EQ(sharers(), 1);

        // The reader is the last wrapper on the block, yet the count is 2, so it detaches like the
        // writer did. Were the block not its own holder, the new element would land in the
        // container on which new wrappers start.
        reader.write().emplace_back(2);
        EXPECT_TRUE(Wrapper().read().empty()) << "its last sharer wrote to the empty block";
    }
    EXPECT_EQ(sharers(), 0);
}

TEST(CopyOnWriteStorage, ATokenCountsOnTheWrapperThatItWasLastBoundTo) {
    Wrapper first;
    Wrapper second;
    {
        // The token has to go before the wrapper that it is bound to, since its destructor lowers
        // that wrapper's count; the inner scope sees to it.
        Performance::COWDataAccessToken<Array> token;
        first.publicDataRef(token);
        // Binding again first takes the token off the wrapper and then adds it back, so the count
        // stays 1.
        first.publicDataRef(token);
        EXPECT_EQ(first.tokenCount(), 1U);
        second.publicDataRef(token);
        EXPECT_EQ(first.tokenCount(), 0U);
        EXPECT_EQ(second.tokenCount(), 1U);
        EXPECT_EQ(sharers(), 0);
    }
    EXPECT_EQ(second.tokenCount(), 0U);
}

TEST(CopyOnWriteStorage, AListDetachesForAnEditOrAnIteratorButNotForAReadOrARefusal) {
    const Ref value = makeValueRef(Probe(1));
    TQV::ListQImpl<Probe> edited;
    TQV::ListQImpl<Probe> iterated;

    edited.generic_contains(d, value);
    edited.generic_removeAll(d, value);
    EXPECT_RAISES(edited.generic_insert(d, 1, value), "out of bounds");
    EXPECT_RAISES(edited.generic_pop_back(d), "empty");
    EXPECT_EQ(sharers(), 2);

    edited.generic_push_back(d, value);
    EXPECT_EQ(sharers(), 1);
    iterated.generic_begin(d);
    EXPECT_EQ(sharers(), 0);
}

TEST(MultiIndexCost, SearchesAreLogarithmicAndEditsCopyNoOtherElement) {
    constexpr int size = 4096;
    TQV::MultiIndexImpl<Probe, true> sequence;
    for (int number = 0; number < size; ++number) {
        sequence.generic_push_back(d, makeValueRef(Probe(number)));
    }
    // Made before the counters are cleared, so that boxing it is not counted.
    const Ref middle = makeValueRef(Probe(size / 2));
    Probe::comparisons = Probe::copies = 0;

    EXPECT_TRUE(sequence.generic_contains(d, middle));
    // The middle value is present, so the unique sequence keeps the second one out without copying
    // it. Once removed, it goes in again below, and that is the one copy counted.
    sequence.generic_push_front(d, middle);
    EXPECT_EQ(sequence.generic_removeAll(d, middle), 1);
    sequence.generic_pop_front(d);
    sequence.generic_push_front(d, middle);

    // The limit is 256, while a search from the front would need 2049 comparisons to reach number
    // 2048.
    EXPECT_LT(Probe::comparisons, size / 16);
    EXPECT_EQ(Probe::copies, 1);
}

TEST(SequenceCounting, ACountBelowZeroIsRefused) {
    const std::string message = "Internal assertion without a message detected! Please fix me asap "
                                "at tqv/kernel/containers/sequence/SequenceProxy:";
    const auto proxy = std::make_unique<TQV::GenericReferenceCountingSequenceProxy>(
        std::make_unique<TQV::ListQImpl<Probe>>());
    const auto iterator = proxy->generic_begin(d);

    EXPECT_RAISES(proxy->decRef(), message + "35:");
    EXPECT_RAISES(proxy->incRef(), message + "26:");
    // The refused decRef still leaves -1 behind, and the refused incRef does not raise it back to
    // 0.
    EXPECT_EQ(proxy->numRef(), -1);
    EXPECT_RAISES(iterator->decRef(), message + "70:");
    EXPECT_RAISES(iterator->incRef(), message + "61:");
    EXPECT_EQ(iterator->numRef(), -1);
}

TEST(ElementCarrier, AssignmentTakesOverTheTypeAndReleasesTheOldBox) {
    const umlmm::String text(std::u16string(100, u'x'));
    Ref carrier = makeValueRef(text);
    const Ref number = makeValueRef(umlmm::Integer(1));

    carrier = number;
    EXPECT_TRUE(carrier == makeValueRef(umlmm::Integer(1)));
    EXPECT_FALSE(carrier == makeValueRef(umlmm::Integer(2)));
    EXPECT_FALSE(carrier == makeValueRef(umlmm::UnlimitedNatural(1)));
    EXPECT_RAISES(TQV::Generic::unbox<umlmm::String>(carrier), "of another type");

    carrier = makeValueRef(text);
    EXPECT_TRUE(carrier == makeValueRef(text));
    // The carrier let go of this box when it took the text, which leaves number as its one holder.
    EXPECT_EQ(static_cast<TQV::Generic::Box<umlmm::Integer>*>(number.box)->count, 1U);
}

TEST(ValueObjects, AValueComesOnlyFromAnObjectOfItsOwnType) {
    using umlmm::MessageKind;
    const TQV::Object lost = MessageKind(MessageKind::Lost);
    EXPECT_EQ(lost, TQV::Object(MessageKind::fromString("lost")));
    EXPECT_EQ(MessageKind(lost).value(), MessageKind::Lost);

    EXPECT_THROW(MessageKind{TQV::Object()}, TQV::Exception);
    EXPECT_THROW(umlmm::AggregationKind{lost}, TQV::Exception);
    EXPECT_THROW(umlmm::Integer{lost}, TQV::Exception);
    EXPECT_THROW(umlmm::String{lost}, TQV::Exception);
    EXPECT_THROW(MessageKind{4}, TQV::Exception);
}

} // namespace
