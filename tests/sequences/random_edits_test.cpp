// Every kind of sequence that host code can edit, against a plain list.

#include "tests/support/model_fixture.h"
#include "tests/values/enumerations.h"

#include <climits>
#include <random>
#include <set>

namespace {

// These eight texts are both the expected messages and the signal that a call must fail; a null
// pointer in their place means that it must succeed. The run counts the different ones it has met,
// so a new text here also changes the number expected at its end.
constexpr const char* notPositive = "sequence index must be positive";
constexpr const char* outOfBounds = "sequence index out of bounds";
constexpr const char* empty = "sequence is empty";
constexpr const char* stale = "iterator is no longer valid";
constexpr const char* atEnd = "iterator is at the end";
constexpr const char* atBeginning = "iterator is at the beginning";
constexpr const char* reversed = "iterator range is reversed";
constexpr const char* foreign = "iterator is null or belongs to another sequence";

enum class Kind {
    Plain,
    Unique,
    /// Unique, and an iterator stands on its element rather than on a place: `replace` makes it
    /// invalid, and adding the element again revives it.
    LiveReferences
};

struct Subject {
    Kind kind;
    /// The sequence, which starts empty. A live one is read from its owner each time.
    std::function<Value()> sequence;
    /// Another sequence of the same class.
    Value other;
    /// Different values.
    Values pool;
    /// An edit nearby that the sequence must not notice.
    std::function<void()> disturb = [] {};
};

// Applies random edits to a sequence and, in parallel, to list_, and compares the two. The list
// holds an id for every entry, and the remembered iterators hold the id they stand on, so the list
// can predict both values and the validity of iterators. Before a call the expected refusal is
// worked out from the list; the list follows only if the call was to succeed.
class RandomRun {
public:
    RandomRun(Subject subject, unsigned seed) : subject_(std::move(subject)), random_(seed) {}

    void run(int steps) {
        // Stops at the first failure, because list and sequence have then parted and later
        // differences would say nothing new. Steps 0 to 149 add in 85 of 100 cases, steps 150 to
        // 299 in only 35, and so on by turns.
        for (int step = 0; step < steps && !testing::Test::HasFailure(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            if (below(20) == 0) {
                // The iterators from the earlier handle are kept and must go on working with the
                // new one.
                sequence_ = subject_.sequence();
                subject_.disturb();
            }
            // Growing and shrinking by turns reaches both the empty and the full sequence.
            const bool grows = below(100) < (step / 150 % 2 == 0 ? 85 : 35);
            switch (below(4)) {
            case 0:
                grows ? addOrReplace() : remove();
                break;
            case 1:
                grows ? insertAtIterator() : eraseAtIterators();
                break;
            case 2:
                read();
                break;
            default:
                useIterator();
            }
            // Not after every step: reading everything would reset what a sequence has cached.
            if (below(10) == 0) {
                compareAll();
            }
        }
        // The last steps may not have been compared yet.
        compareAll();
        // The other sequence only lends its end iterator, so no edit may have landed in it.
        EXPECT_EQ(subject_.other.call("size"), Value(0));
        EXPECT_EQ(refusals_.size(), 8U) << "the run is too short to meet every refusal";
    }

private:
    // In a plain sequence equal values can occur several times, so an iterator is followed by the
    // id of its entry and not by the value.
    struct Entry {
        int id;
        Value value;
    };
    struct Cursor {
        Value iterator;
        int id; ///< Of its entry; 0 at the end.
    };

    // The standard fixes the output of this generator, and no library distribution is involved, so
    // a seed gives the same numbers everywhere. The limit must not be 0.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    int size() const { return static_cast<int>(list_.size()); }
    const Value& anyValue() { return subject_.pool[below(subject_.pool.size())]; }

    int anyIndex() {
        constexpr std::array extremes{INT_MIN, -1, INT_MAX};
        // With five entries this gives 0 to 7: 0 is not positive, 6 is valid for an insert only,
        // and 7 is out of bounds for both. One draw in twenty takes an extreme instead.
        return below(20) == 0 ? extremes[below(extremes.size())] : below(size() + 3);
    }

    int find(const Value& value) const {
        // Equals size() if the value is absent.
        return static_cast<int>(std::ranges::find(list_, value, &Entry::value) - list_.begin());
    }

    // A unique sequence ignores a value it already holds, without raising.
    bool keepsOut(const Value& value) const {
        return subject_.kind != Kind::Plain && find(value) < size();
    }

    int idFor(const Value& value) {
        const Values& pool = subject_.pool;
        // In a live sequence a value has a fixed id, its place in the pool plus one, so an
        // iterator becomes valid again when its element returns. This needs a pool without
        // duplicates. Elsewhere an id is never used twice and a stale iterator stays stale. Both
        // ways start at 1, as 0 means the end.
        return subject_.kind == Kind::LiveReferences
                   ? static_cast<int>(std::ranges::find(pool, value) - pool.begin()) + 1
                   : ++lastId_;
    }

    /// Answers where the value is now.
    int insert(int place, const Value& value) {
        if (keepsOut(value)) {
            return find(value);
        }
        list_.insert(list_.begin() + place, {idFor(value), value});
        return place;
    }

    // Places count from 0 and last is exclusive, so equal arguments erase nothing.
    void erase(int first, int last) { list_.erase(list_.begin() + first, list_.begin() + last); }

    int idAt(int place) const { return place == size() ? 0 : list_[place].id; }

    /// Negative if its entry is gone.
    int placeOf(const Cursor& cursor) const {
        // Id 0 is never in the list, so the search ends at its end and gives size(), the place of
        // an end iterator. Any other id that is not found gives -1.
        const auto entry = std::ranges::find(list_, cursor.id, &Entry::id);
        return entry == list_.end() && cursor.id != 0 ? -1
                                                      : static_cast<int>(entry - list_.begin());
    }

    /// Keeps an iterator, in place of an older one.
    void keep(const Value& iterator, int place) {
        // The place must describe the list as it is after the edit. The number of iterators stays
        // the same, as the new one overwrites a random slot, possibly the one the caller has just
        // used.
        Cursor& cursor = cursors_[below(cursors_.size())] = {iterator, idAt(place)};
        check(cursor);
    }

    Cursor& anyCursor() { return cursors_[below(cursors_.size())]; }

    /// The call's result; or, given a refusal, nothing, and the call must raise it.
    template <class... Arguments>
    std::optional<Value> call(const char* refusal, const Value& self, const char* method,
                              const Arguments&... arguments) {
        if (!refusal) {
            // The optional is filled whatever the method answers, so callers can use it as a plain
            // sign that the call went through.
            return self.call(method, arguments...);
        }
        refusals_.insert(refusal);
        EXPECT_RAISES(self.call(method, arguments...), refusal) << ' ' << method;
        return std::nullopt;
    }

    static const char* indexRefusal(int index, int last) {
        // Indexes count from 1. The caller gives the highest valid one: with three entries that is
        // 3 for access and 4 for an insert.
        return index < 1 ? notPositive : index > last ? outOfBounds : nullptr;
    }
    const char* emptyRefusal() const { return list_.empty() ? empty : nullptr; }
    static const char* staleRefusal(int place) { return place < 0 ? stale : nullptr; }
    const char* elementRefusal(int place) const {
        return place == size() ? atEnd : staleRefusal(place);
    }

    void addOrReplace() {
        const Value& value = anyValue();
        const int index = anyIndex();
        switch (below(4)) {
        case 0:
            sequence_.call(below(2) == 0 ? "append" : "push_back", value);
            insert(size(), value);
            break;
        case 1:
            sequence_.call("push_front", value);
            insert(0, value);
            break;
        case 2:
            if (call(indexRefusal(index, size() + 1), sequence_, "insert", index, value)) {
                insert(index - 1, value);
            }
            break;
        default:
            // Replacing by a value that a unique sequence already holds succeeds but changes
            // nothing, even at the index where it stands. The call comes first, so a refused index
            // never reaches the list.
            if (call(indexRefusal(index, size()), sequence_, "replace", index, value) &&
                !keepsOut(value)) {
                Entry& entry = list_[index - 1];
                // A new id makes the iterators on the old element stale. Keeping the id lets them
                // stay on the place and read the new value.
                entry = {subject_.kind == Kind::LiveReferences ? idFor(value) : entry.id, value};
            }
        }
    }

    void remove() {
        // Of 21 numbers, 0 to 4 remove by value, 5 to 11 by index, 12 to 15 at the front and 16 to
        // 19 at the back. Clearing has a single one, as it would otherwise keep the sequence
        // short.
        const int choice = below(21);
        if (choice == 20) {
            sequence_.call("clear");
            list_.clear();
        } else if (choice < 5) {
            const Value& value = anyValue();
            const auto count =
                std::erase_if(list_, [&](const Entry& entry) { return entry.value == value; });
            EXPECT_EQ(sequence_.call("removeAll", value), Value(static_cast<int>(count)));
        } else if (choice < 12) {
            const int index = anyIndex();
            if (call(indexRefusal(index, size()), sequence_, "erase", index)) {
                erase(index - 1, index);
            }
        } else if (call(emptyRefusal(), sequence_, choice < 16 ? "pop_front" : "pop_back")) {
            list_.erase(choice < 16 ? list_.begin() : list_.end() - 1);
        }
    }

    void insertAtIterator() {
        const Value& value = anyValue();
        const Cursor& cursor = anyCursor();
        const int place = placeOf(cursor);
        // An iterator at the end is valid here and makes the value the last one. The answer stands
        // on the new value or, if a unique sequence kept it out, on the one already there.
        if (const auto at =
                call(staleRefusal(place), sequence_, "insert", cursor.iterator, value)) {
            keep(*at, insert(place, value));
        }
    }

    void eraseAtIterators() {
        const Cursor& first = anyCursor();
        const Cursor& last = anyCursor();
        const bool isRange = below(3) == 0;
        const int from = placeOf(first);
        // The end of a range is exclusive and may equal its start, which erases nothing. A single
        // erase covers just its own place.
        const int to = isRange ? placeOf(last) : from + 1;
        // A stale iterator is reported before a reversed range. With places 3 and 1 the range is
        // reversed; with 3 and -1 it is stale.
        const char* rangeRefusal = std::min(from, to) < 0 ? stale : from > to ? reversed : nullptr;
        const auto following =
            isRange ? call(rangeRefusal, sequence_, "erase", first.iterator, last.iterator)
                    : call(elementRefusal(from), sequence_, "erase", first.iterator);
        if (following) {
            erase(from, to);
            // The entry after the erased ones has moved up to this place; if there is none, the
            // iterator is at the end.
            keep(*following, from);
        }
    }

    void read() {
        const int index = anyIndex();
        if (const auto value = call(indexRefusal(index, size()), sequence_, "at", index)) {
            EXPECT_EQ(*value, list_[index - 1].value);
        }
        const bool front = below(2) == 0;
        if (const auto value = call(emptyRefusal(), sequence_, front ? "front" : "back")) {
            EXPECT_EQ(*value, (front ? list_.front() : list_.back()).value);
        }
        EXPECT_EQ(sequence_.call("isEmpty"), Value(list_.empty()));

        // Any place can be reached from either side: with five entries, place 2 is two steps from
        // the beginning or three back from the end. The end itself is included.
        const int place = below(size() + 1);
        const Value iterator = sequence_.call(front ? "begin" : "end");
        for (int moves = front ? place : size() - place; moves > 0; --moves) {
            iterator.call(front ? "getNext" : "getPrev");
        }
        keep(iterator, place);
    }

    void useIterator() {
        Cursor& cursor = anyCursor();
        const int place = placeOf(cursor);
        switch (below(5)) {
        case 0:
            // From the last entry the step leads to the end, where the id becomes 0. A refused
            // step leaves the id alone, so later checks expect the iterator not to have moved.
            if (call(elementRefusal(place), cursor.iterator, "getNext")) {
                cursor.id = idAt(place + 1);
            }
            break;
        case 1:
            // In an empty sequence the end is also place 0, so a step back from it is refused as
            // being at the beginning.
            if (call(place == 0 ? atBeginning : staleRefusal(place), cursor.iterator, "getPrev")) {
                cursor.id = idAt(place - 1);
            }
            break;
        case 2:
            if (const auto clone = call(staleRefusal(place), cursor.iterator, "clone")) {
                keep(*clone, place);
            }
            break;
        case 3: {
            const Cursor& other = anyCursor();
            const bool eq = below(2) == 0;
            // One stale iterator of the two is enough for a refusal. Otherwise the ids decide, so
            // iterators on equal values at different places are not equal.
            if (const auto answer = call(staleRefusal(std::min(place, placeOf(other))),
                                         cursor.iterator, eq ? "eq" : "ne", other.iterator)) {
                EXPECT_EQ(*answer, Value((cursor.id == other.id) == eq));
            }
            break;
        }
        default:
            useStranger(below(2) == 0 ? Value() : subject_.other.call("end"));
        }
    }

    void useStranger(const Value& stranger) {
        const Value end = sequence_.call("end");
        // Comparing with a null or foreign iterator gives an answer, while using one for an edit
        // raises.
        EXPECT_EQ(end.call("eq", stranger), Value(false));
        EXPECT_EQ(end.call("ne", stranger), Value(true));
        call(foreign, sequence_, "insert", stranger, anyValue());
        call(foreign, sequence_, "erase", stranger);
        // The stranger is tried at both ends of a range, each time next to an iterator that fits.
        call(foreign, sequence_, "erase", stranger, end);
        call(foreign, sequence_, "erase", sequence_.call("begin"), stranger);
    }

    void check(const Cursor& cursor) {
        const int place = placeOf(cursor);
        // An iterator at the end or on a lost entry must raise here too, so this checks validity
        // as well as the value.
        if (const auto item = call(elementRefusal(place), cursor.iterator, "item")) {
            EXPECT_EQ(*item, list_[place].value);
        }
    }

    void compareAll() {
        Values values;
        std::ranges::transform(list_, std::back_inserter(values), &Entry::value);
        EXPECT_EQ(sequence_.items(), values);
        for (const Cursor& cursor : cursors_) {
            check(cursor);
        }
    }

    // The order of these members matters: the initializer of sequence_ calls subject_, and that of
    // cursors_ uses sequence_.
    Subject subject_;
    std::mt19937 random_;
    Value sequence_ = subject_.sequence();
    std::vector<Entry> list_;
    // Six iterators at the end of the still empty sequence. There is thus always one to pick, from
    // the first step on.
    std::vector<Cursor> cursors_ = [this] {
        std::vector<Cursor> cursors;
        std::generate_n(std::back_inserter(cursors), 6, [this] {
            return Cursor{sequence_.call("end"), 0};
        });
        return cursors;
    }();
    int lastId_ = 0;
    std::set<std::string> refusals_;
};

class RandomSequenceEdits : public ModelFixture {
protected:
    static constexpr int longRun = 20000;
    static constexpr int shortRun = 3000;

    void runMade(const std::string& type, const Values& pool, int steps) {
        for (const Kind kind : {Kind::Plain, Kind::Unique}) {
            const std::string make =
                "umlmm.SequenceOf" + type + (kind == Kind::Plain ? ".make" : ".makeUnique");
            SCOPED_TRACE(make);
            const Value sequence = host.call(make, model);
            // Copies of one handle are given out, so fetching the sequence again brings nothing
            // new, and nothing nearby is disturbed. The lambda refers to a local variable, which
            // is fine because the run ends within this statement.
            RandomRun({kind, [&] { return Value(sequence); }, host.call(make, model), pool},
                      ++seed_)
                .run(steps);
        }
    }

    void runLive(Kind kind, const Value& owner, const std::string& property, const Values& pool,
                 const std::function<void()>& disturb) {
        // sizeof counts the closing NUL, so it is 6, the length of "umlmm.", and "umlmm.Package"
        // becomes "Package". The same property of a second element gives a sequence of the same
        // class that is still empty.
        const Value other = create(owner.className().substr(sizeof "umlmm")).get(property);
        RandomRun({kind, [&] { return owner.get(property); }, other, pool, disturb}, ++seed_)
            .run(longRun);
    }

    Values classes() const {
        Values pool(24);
        std::ranges::generate(pool, [this] { return create("Class"); });
        return pool;
    }

    // Some differ only in case or in what follows a NUL or a common beginning, so a comparison
    // that is cut short would confuse them.
    const Values texts{"", "a", "A", "ab", std::string("a\0b", 3), std::string(100, 'x')};

private:
    // Each test has its own fixture, so its runs are numbered from 1. A run added in the middle
    // changes the seeds of those after it in the same test.
    unsigned seed_ = 0;
};

TEST_F(RandomSequenceEdits, Integers) {
    Values pool{INT_MIN, INT_MAX};
    for (int number = -10; number <= 10; ++number) {
        // Together with the extremes this makes 23 values, which is also the most a unique
        // sequence can hold.
        pool.emplace_back(number);
    }
    runMade("Integer", pool, longRun);
}

TEST_F(RandomSequenceEdits, OtherPrimitives) {
    runMade("Boolean", {false, true}, shortRun);
    runMade("String", texts, shortRun);
    // 2147483648 is 2^31, the first natural that a signed 32-bit integer cannot hold.
    runMade("UnlimitedNatural", {"0", "1", "10", "2147483648", "4294967294", "*"}, shortRun);
}

TEST_F(RandomSequenceEdits, Enumerations) {
    for (const auto& [type, spellings] : enumerationLiterals) {
        Values pool;
        for (const std::string& spelling : spellings) {
            pool.push_back(host.call("umlmm." + type + ".fromString", spelling));
        }
        runMade(type, pool, shortRun);
    }
}

TEST_F(RandomSequenceEdits, MadeSequencesOfElements) {
    // Unlike the live sequences below, these keep an iterator valid when its element is replaced,
    // although they hold elements too.
    runMade("Class", classes(), longRun);
}

TEST_F(RandomSequenceEdits, AStoredProperty) {
    const Value package = create("Package");
    runLive(Kind::LiveReferences, package, "packagedElement", classes(),
            [&] { add(package, "ownedComment", "Comment"); });
}

TEST_F(RandomSequenceEdits, ADerivedPropertyThatFiltersAStoredOne) {
    const Value package = create("Package");
    // The disturbance adds nested packages, which must not show up among the types. Beyond eight
    // the first is dropped, so the package does not grow throughout the run.
    runLive(Kind::LiveReferences, package, "ownedType", classes(), [&] {
        const Value nested = package.get("nestedPackage");
        nested.call("append", create("Package"));
        if (nested.call("size").asInt() > 8) {
            nested.call("pop_front");
        }
    });
    // Edits of the types, even clearing them, must have left the nested packages alone.
    EXPECT_EQ(package.get("nestedPackage").call("size"), Value(8));
}

TEST_F(RandomSequenceEdits, ADerivedPropertyThatGoesThroughRelationships) {
    const Value subclass = create("Class");
    const Values pool = classes();
    // The disturbance gives an unrelated class a superclass from the same pool, which must not
    // appear in the sequence under test.
    runLive(Kind::LiveReferences, subclass, "superClass", pool,
            [&] { create("Class").get("superClass").call("append", pool.front()); });
    // There must be one generalization for each superclass, so removing a superclass has to remove
    // its generalization too.
    EXPECT_EQ(subclass.get("generalization").call("size"), subclass.get("superClass").call("size"));
}

TEST_F(RandomSequenceEdits, AValueProperty) {
    const Value expression = create("OpaqueExpression");
    // This property accepts duplicates, and the edits go to its neighbour on the same element.
    runLive(Kind::Plain, expression, "body", texts,
            [&] { expression.get("language").call("append", "a"); });
}

} // namespace
