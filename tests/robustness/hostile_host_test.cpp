// A seeded driver calls whatever is registered, with whatever it has at hand.
//
// Every object has a twin in a second set of models, where only the calls that succeeded are made.
// The twins must stay alike, so a refused call has changed nothing.
//
// KVUML_SEED and KVUML_CALLS choose the run. KVUML_CHECK_EVERY=1 finds the very call at fault.

#include "tests/robustness/model_reader.h"
#include "tests/support/checks.h"

#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <deque>
#include <random>
#include <unordered_map>

namespace {

using xobj::Value;

// Plays random calls on a host and keeps two sets of models in step, one that meets each call and
// one that meets only those that succeeded. Catalogue first turns the registered classes into
// members with typed inputs; Driver then picks a member, draws inputs from its pools, invokes it
// on the tried side and, on success, on the spared side, and puts the results back into the pools.
// At intervals both sides are read and compared, and a difference is thrown as a Violation, which
// the test reports. The global position carries the seed into Driver and tells where a run broke
// off, so it must be set before the driver is made.
std::uint64_t setting(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stoull(text) : otherwise;
}

struct Type;

struct Member {
    enum Kind { Static, Method, Get, Set } kind;
    std::string name;
    std::string path;
    // For all but static members the object itself comes first: addMembers puts the owner there
    // for properties, and perform puts self there.
    std::vector<const Type*> inputs;
    bool leadsToLink = false; ///< It sets a reference, gets a live sequence, or adds to a sequence.
};

using Members = std::vector<const Member*>;

struct Type {
    // The lineage of a class includes the class itself. For a type that is no class it is empty,
    // so this is false even for the type itself.
    bool isA(const Type* other) const { return std::ranges::count(lineage, other) != 0; }

    std::string name;
    std::vector<Type*> lineage; ///< Empty unless it is a class.
    Members own;
    Members properties; ///< Like the next two, with those that it inherits.
    Members methods;
    Members linkers;
    Members makers;  ///< The constructors and static methods that answer one.
    Members sources; ///< The other methods that do.
};

/// All that is registered.
class Catalogue {
public:
    // The order matters in three passes. addMethod walks the lineage of a result's type, so all
    // lineages come first; inherit copies from the ancestors' own members, so these must be
    // complete before it starts.
    explicit Catalogue(xobj::Host& host) {
        for (const char* package : {"TQV", "umlmm"}) {
            for (const std::string& name : host.classNames(package)) {
                classes.push_back(type(name));
                for (const std::string& ancestor : host.lineage(name)) {
                    classes.back()->lineage.push_back(type(ancestor));
                }
            }
        }
        for (Type* owner : classes) {
            addMembers(*owner, host.list(owner->name));
        }
        members.push_back({Member::Static, "MetaPackage", "umlmm.MetaPackage", {}});
        type("TQV.ImmutablePackage")->makers.push_back(&members.back());
        std::ranges::for_each(classes, inherit);
    }

    // Also makes an entry for a name that is no registered class, such as the type of a plain
    // value, and leaves its lineage empty. The pointer stays good as the map grows, since
    // rehashing does not move the elements.
    Type* type(const std::string& name) {
        const auto [found, isNew] = types_.try_emplace(name);
        if (isNew) {
            found->second.name = name;
        }
        return &found->second;
    }

    std::vector<Type*> classes;
    // A deque, because pointers to members are kept all over the catalogue and adding at its end
    // does not move the others.
    std::deque<Member> members;

private:
    void addMembers(Type& owner, const xobj::ClassListing& listing) {
        for (const xobj::ZAZMethodInfo* info : listing.constructors) {
            addMethod(owner, *info, Member::Static, owner.name);
        }
        for (const xobj::ZAZMethodInfo* info : listing.methods) {
            addMethod(owner, *info, info->isStatic() ? Member::Static : Member::Method,
                      owner.name + '.' + info->getName());
        }
        for (const xobj::ZAZPropInfo* info : listing.properties) {
            const std::string path = owner.name + '.' + info->getName();
            const Type* value = type(info->getDataType().text());
            // A reference is linked by setting it if it is single, and by getting its live
            // sequence if it is many. So at most one of the two members made below leads to a
            // link. The Set is made for each property, whatever its access.
            const bool isReference =
                info->getMemberSetAccess() == 0 && value->name.starts_with("umlmm.Immutable");
            const bool isMany = value->name.find("SequenceOf") != std::string::npos;
            owner.own.push_back(&members.emplace_back(
                Member{Member::Get, info->getName(), path, {&owner}, isReference && isMany}));
            owner.own.push_back(&members.emplace_back(Member{
                Member::Set, info->getName(), path, {&owner, value}, isReference && !isMany}));
        }
    }

    void addMethod(Type& owner, const xobj::ZAZMethodInfo& info, Member::Kind kind,
                   const std::string& path) {
        Member& member = members.emplace_back(Member{kind, info.getName(), path, {}});
        for (const xobj::ZAZInterned input : info.getMethodSignature()->inputs) {
            member.inputs.push_back(type(input.text()));
        }
        member.leadsToLink = member.name == "append" || member.name == "insert";
        owner.own.push_back(&member);
        // A method that answers a class answers all its ancestors too, so it is listed with each
        // of them. cast is left out and is thus never picked to produce an object.
        for (Type* result : type(info.getMethodSignature()->result.text())->lineage) {
            if (member.name != "cast") {
                (kind == Member::Static ? result->makers : result->sources).push_back(&member);
            }
        }
    }

    // Static members are passed over for methods and properties, and are reached through the list
    // of all members instead. A linker stands in two lists, which raises its chance of being
    // drawn.
    static void inherit(Type* heir) {
        for (const Type* ancestor : heir->lineage) {
            for (const Member* member : ancestor->own) {
                if (member->kind == Member::Method) {
                    heir->methods.push_back(member);
                } else if (member->kind != Member::Static) {
                    heir->properties.push_back(member);
                }
                if (member->leadsToLink) {
                    heir->linkers.push_back(member);
                }
            }
        }
    }

    std::unordered_map<std::string, Type> types_;
};

struct Twins {
    Value tried;  ///< Meets every call.
    Value spared; ///< Meets those that succeed.
    // Null for plain values and for a call without a usable result. keep must not be given such a
    // pair.
    const Type* type = nullptr;
};

/// Where the run is.
struct {
    std::uint64_t seed = 0;
    std::uint64_t call = 0;
    // Points into a member's path, so the handler at a crash has no string to build. The catalogue
    // must outlive its use.
    const char* member = "";
} position;

void printPosition() {
    std::cerr << "seed " << position.seed << ", call " << position.call << ": " << position.member
              << '\n';
}

void printPositionAtACrash(bool wanted) {
    // Prints, then restores the default action and raises the signal again, so the process still
    // ends by that signal.
    void (*const die)(int) = [](int signal) {
        printPosition();
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    };
    std::signal(SIGABRT, wanted ? die : SIG_DFL);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(wanted ? printPosition : nullptr);
#else
    std::signal(SIGSEGV, wanted ? die : SIG_DFL);
#endif
}

class Driver {
public:
    explicit Driver(xobj::Host& host) : host_(host) {}

    /// Works on fresh models, and destroys them.
    void playRound(std::uint64_t lastCall) {
        // Two pairs of models, so that elements of one can be offered to the other.
        for (int i = 0; i < 2; ++i) {
            const Value tried = host_.call("umlmm.Factory.createNewModel");
            keep({tried, host_.call("umlmm.Factory.createNewModel"), model_});
        }
        while (position.call < lastCall) {
            // By default a check follows about every 500 calls. One act can make several calls, so
            // the count may run a little past the pause.
            const std::uint64_t pause = std::min(position.call + checkEvery_, lastCall);
            while (position.call < pause) {
                act();
            }
            compareModels();
        }
        for (const Twins& model : std::exchange(models_, {})) {
            for (const Value& side : {model.tried, model.spared}) {
                // A call in the round may have destroyed the model already.
                if (side.call("isvalid").asBool()) {
                    side.call("destroy");
                }
            }
        }
        // The next round starts with these leftovers.
        elements_.resize(std::min<std::size_t>(elements_.size(), 2));
        others_.resize(std::min<std::size_t>(others_.size(), 4));
    }

    std::uint64_t successes = 0;
    std::uint64_t links = 0; ///< Calls that put an element into a property or a sequence.

private:
    static constexpr std::size_t poolSize = 20;

    bool chance(unsigned percent) { return random_() % 100 < percent; }

    template <class Range>
    auto& anyOf(Range& range) {
        // The range must not be empty, as its size is the divisor.
        return range[random_() % range.size()];
    }

    void act() {
        std::vector<Twins>& pool = chance(85) ? elements_ : others_;
        if (pool.empty() || chance(8)) {
            perform(anyOf(catalogue_.members), nullptr, 0);
        } else if (chance(2)) {
            dropOneOf(pool);
        } else {
            // Going on with the result is what reaches sequences and iterators.
            Twins self = anyOf(pool);
            do {
                self = use(self);
            } while (self.type && chance(80));
        }
    }

    Twins use(const Twins& self) {
        const Type& type = *self.type;
        // For a type that has all three lists, linkers are drawn in 60 of 100 cases, properties in
        // 28 (70 percent of the other 40) and methods in 12.
        const Members& members = !type.linkers.empty() && chance(60)      ? type.linkers
                                 : !type.properties.empty() && chance(70) ? type.properties
                                                                          : type.methods;
        return members.empty() ? Twins() : perform(*anyOf(members), &self, 0);
    }

    Twins perform(const Member& member, const Twins* self, int depth) {
        std::vector<Value> tried;
        std::vector<Value> spared;
        const Type* lastType = nullptr;
        const bool isProperty = member.kind == Member::Get || member.kind == Member::Set;
        // In one case of 100 the number of inputs is random, 0 to 6, whatever the signature says.
        // Properties are exempt, because invoke indexes their inputs directly.
        const std::size_t count = !isProperty && chance(1) ? random_() % 7 : member.inputs.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Twins input = i == 0 && self ? *self
                                : i >= member.inputs.size() || chance(6)
                                    ? anything()
                                    : fitting(*member.inputs[i], depth);
            tried.push_back(input.tried);
            spared.push_back(input.spared);
            lastType = input.type;
        }
        // Little happens in a round that has lost its model.
        if (member.path == "TQV.Model.destroy" && chance(95)) {
            return {};
        }

        ++position.call;
        // Set only now, because drawing the inputs may have performed other calls. From here on
        // the position names this one.
        position.member = member.path.c_str();
        Twins result;
        try {
            result.tried = invoke(member, tried);
        } catch (const std::exception&) {
            return {};
        }
        // Outside the try on purpose: the tried side has succeeded, so an exception from its twin
        // is a difference and has to reach the test.
        result.spared = invoke(member, spared);
        ++successes;
        // Getting a live sequence leads to a link but has one input, so it is not counted. What
        // counts is an element handed over as the last input.
        links += member.leadsToLink && count > 1 && lastType && lastType->isA(element_) ? 1 : 0;

        const Type* type = catalogue_.type(result.tried.className());
        // The twins differ in their models' names and their factories' addresses.
        const bool isComparable = type->lineage.empty() && member.name != "uri" &&
                                  !member.path.starts_with("umlmm.ImmutableFactory");
        if (result.spared.className() != type->name ||
            result.spared.isEmpty() != result.tried.isEmpty() ||
            (isComparable && result.tried != result.spared)) {
            throw Violation{"A refused call has changed this call's result"};
        }
        // An empty result of a class type is kept now and then, so that null objects get into the
        // calls too. With type set, act may go on with the result even if keep declines it.
        if (!type->lineage.empty() && (!result.tried.isEmpty() || chance(5))) {
            result.type = type;
            keep(result);
        }
        return result;
    }

    Value invoke(const Member& member, const std::vector<Value>& inputs) {
        if (member.kind == Member::Set) {
            inputs[0].set(member.name, inputs[1]);
            return {};
        }
        return member.kind == Member::Get ? inputs[0].get(member.name)
                                          : host_.apply(member.path, inputs);
    }

    void keep(const Twins& object) {
        const auto isThere = [&](const std::vector<Twins>& pool) {
            return std::ranges::count(pool, object.tried, &Twins::tried) != 0;
        };
        // Models that the random calls create are listed as well, so that playRound destroys them
        // at the end.
        if (object.type == model_ && !object.tried.isEmpty() && !isThere(models_)) {
            models_.push_back(object);
        }
        std::vector<Twins>& pool = object.type->isA(element_) ? elements_ : others_;
        if (isThere(pool) || (object.type->name.starts_with("umlmm.Immutable") && chance(70))) {
            return;
        }
        if (pool.size() == poolSize) {
            dropOneOf(pool);
        }
        pool.push_back(object);
    }

    void dropOneOf(std::vector<Twins>& pool) {
        // The order within a pool has no meaning, so the chosen one goes to the back and is popped
        // from there.
        std::swap(anyOf(pool), pool.back());
        if (&pool == &elements_) {
            // An element that leaves the pool can still have been changed since the last check, so
            // a view of each side is put by for the next one.
            dropped_.push_back(
                {reader_.viewOf(pool.back().tried), reader_.viewOf(pool.back().spared)});
        }
        pool.pop_back();
    }

    /// It may be destroyed, stale, read-only or of another model.
    Twins fitting(const Type& type, int depth) {
        if (type.lineage.empty()) {
            const Value value = type.name.find("logical") != std::string::npos ? Value(chance(50))
                                : type.name.find("int32") != std::string::npos ? anyOf(integers_)
                                                                               : anyOf(texts_);
            return {value, value};
        }
        // The first model is preferred by far, so most elements share a model. models_ is never
        // empty here, because playRound fills it before the first call.
        if (type.name.ends_with("Model") && model_->isA(&type) && chance(95)) {
            return chance(93) ? models_.front() : anyOf(models_);
        }
        std::vector<const Twins*> candidates;
        for (const Twins& object :
             type.isA(element_) || (element_->isA(&type) && chance(70)) ? elements_ : others_) {
            if (object.type->isA(&type)) {
                candidates.push_back(&object);
            }
        }
        if (!candidates.empty() && chance(90)) {
            // Copied out at once, as the candidates point into a pool that the next keep may
            // change.
            return *anyOf(candidates);
        }
        // Makers need no object to start from, so they come before sources. Producing an input may
        // need inputs in turn, so depth goes up by one each time; at 3 this gives up and answers
        // an empty pair.
        const Members& producers = type.makers.empty() ? type.sources : type.makers;
        return producers.empty() || depth > 2 ? Twins()
                                              : perform(*anyOf(producers), nullptr, depth + 1);
    }

    Twins anything() {
        std::vector<Twins>& pool = chance(50) ? elements_ : others_;
        if (pool.empty() || chance(50)) {
            const Value value =
                chance(60) ? anyOf(oddities_) : anyOf(chance(50) ? integers_ : texts_);
            return {value, value};
        }
        Twins first = anyOf(pool);
        const Twins second = anyOf(pool);
        if (chance(80) || first.tried.isEmpty() || second.tried.isEmpty()) {
            return first;
        }
        // Both rows have the same order, so the inputs remain twins.
        return {Value::row({first.tried, second.tried}), Value::row({first.spared, second.spared})};
    }

    void compareModels() {
        // Taking the list empties it, so a dropped element is read at one check only. Both sides
        // are then read from the same list, in the same order.
        std::vector<Twins> touched = std::exchange(dropped_, {});
        touched.insert(touched.end(), elements_.begin(), elements_.end());
        const auto read = [&](Value Twins::*side) {
            std::vector<Value> roots;
            roots.reserve(touched.size());
            for (const Twins& element : touched) {
                roots.push_back(element.*side);
            }
            return reader_.read(roots);
        };
        position.member = "the check after it";
        const std::vector<std::string> tried = read(&Twins::tried);
        const std::vector<std::string> spared = read(&Twins::spared);
        // If one side is shorter, its iterator stands at the end, and the message says nothing for
        // it.
        const auto [is, shouldBe] = std::ranges::mismatch(tried, spared);
        if (tried != spared) {
            throw Violation{"A refused call has changed the model:\n" +
                            (is == tried.end() ? "nothing" : *is) + "\nshould be\n" +
                            (shouldBe == spared.end() ? "nothing" : *shouldBe)};
        }
    }

    xobj::Host& host_;
    Catalogue catalogue_{host_};
    ModelReader reader_{host_};
    const Type* element_ = catalogue_.type("umlmm.ImmutableElement");
    const Type* model_ = catalogue_.type("TQV.Model");
    // At least 1: with 0 the pause would equal the current call, and playRound would compare for
    // ever without making a call.
    std::uint64_t checkEvery_ = std::max<std::uint64_t>(setting("KVUML_CHECK_EVERY", 500), 1);
    std::mt19937_64 random_{position.seed};

    std::vector<Twins> models_;
    std::vector<Twins> elements_;
    std::vector<Twins> others_;
    std::vector<Twins> dropped_; ///< Other views of the elements dropped since the last check.
    // Repeats act as weights: 1 is drawn in 4 of 12 cases, 2 in 2 of 12.
    std::vector<Value> integers_{1, 1, 1, 1, 2, 2, 3, 0, -1, 1000, INT_MAX, INT_MIN};
    // Among them are a number too large for 32 bits, a text with a null inside, whose length must
    // be given, and a lone surrogate, which is not valid UTF-16.
    std::vector<Value> texts_{"a",
                              "b",
                              "",
                              "*",
                              "0",
                              "1",
                              "7",
                              "-1",
                              "99999999999",
                              "true",
                              "public",
                              "return",
                              "Class",
                              "Element",
                              "Integer",
                              "VisibilityKind",
                              "Größe",
                              std::string("a\0b", 3),
                              std::u16string(1, u'\xd800')};
    std::vector<Value> oddities_{Value(),
                                 Value(),
                                 Value(),
                                 true,
                                 Value::row({1}),
                                 Value::row({1, 2}),
                                 Value::row({true, false})};
};

/// Discards what `disp` prints.
class Silence {
public:
    Silence() {
        const int nowhere = open("/dev/null", O_WRONLY);
        redirect(nowhere);
    }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
    ~Silence() { redirect(console_); }

private:
    static void redirect(int file) {
        // What is buffered belongs to the old target, so it is flushed before the descriptor
        // changes. dup2 leaves a second descriptor for the new target, which is then closed.
        std::fflush(stdout);
        dup2(file, STDOUT_FILENO);
        close(file);
    }

    // Initialized before the constructor's body runs, so it still refers to the real console.
    int console_ = dup(STDOUT_FILENO);
};

TEST(HostileHost, EveryCallReturnsOrRaisesAndTheModelKeepsItsRules) {
    constexpr std::uint64_t roundLength = 2000;
    const std::uint64_t calls = setting("KVUML_CALLS", 30'000);
    // Before the driver, whose generator takes its seed from here.
    position = {.seed = setting("KVUML_SEED", 1)};
    std::cout << "seed " << position.seed << ", " << calls << " calls\n";

    xobj::Host host(KVUML_PLUGIN);
    auto driver = std::make_unique<Driver>(host);
    std::string failure;
    printPositionAtACrash(true);
    try {
        // Ends with the try block, so the console is back before a failure is reported. The
        // position goes to stderr and is not silenced.
        const Silence silence;
        while (position.call < calls) {
            driver->playRound(std::min(position.call + roundLength, calls));
        }
    } catch (const Violation& violation) {
        failure = violation.what;
    } catch (const std::exception& error) {
        failure = std::string("What had to succeed raised: ") + error.what();
    }
    printPositionAtACrash(false);
    if (!failure.empty()) {
        // The driver has to be alive here, as position.member may point into its catalogue.
        printPosition();
        FAIL() << failure;
    }

    std::cout << driver->successes << " succeeded, " << driver->links << " stored an element\n";
    // With 30000 calls, more than 15000 must succeed and more than 1500 must store an element. A
    // run of refusals alone would show little.
    EXPECT_GT(driver->successes, calls / 2) << "the driver stays at the surface";
    EXPECT_GT(driver->links, calls / 20) << "the driver stays at the surface";
    // The pools still hold objects, so the driver has to go before the live ones are counted.
    driver.reset();
    EXPECT_THAT(host.liveObjects(), testing::IsEmpty());
}

} // namespace
