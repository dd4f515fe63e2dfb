/*
 * Builds the fixtures and workloads that the benchmarks time, and takes the measurements that need
 * more than a repeated call. Each case function does its set-up at once and returns a closure that
 * holds the host values it needs, so that the closure's cost is the measured calls alone. Call
 * cases hand their closure to repeat, while growth cases return Steps for a fixture of a given
 * size. The functions after the unnamed namespace list the cases in tables, or build a workshop or
 * host of their own and return figures in nanoseconds, milliseconds or bytes.
 */
#include "bench/cases.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <limits>

namespace bench {
namespace {

using xobj::Value;

// Serves both as the number of calls in one pass of repeat and as the length of the full sequence,
// so a pass visits each position exactly once.
constexpr int sequenceLength = 1000;

/// Keeps the compiler from hashing or comparing a member's name ahead of time.
std::string_view opaque(std::string_view name) {
    benchmark::DoNotOptimize(name);
    return name;
}

// Calls the step in whole passes, with i running from 0 to 999 in each. A request for 1 makes 1000
// calls, one for 2500 makes 3000, and zero makes none.
template <class Step>
Loop repeat(Step step) {
    return [step](std::int64_t times) {
        for (; times > 0; times -= sequenceLength) {
            for (int i = 0; i < sequenceLength; ++i) {
                step(i);
            }
        }
    };
}

Loop callQuery(Workshop& workshop) {
    return repeat(
        [c = workshop.factory.call("createClass")](int) { c.call(opaque("mustBeOwned")); });
}

Loop getBoolean(Workshop& workshop) {
    return repeat([c = workshop.factory.call("createClass")](int) { c.get(opaque("isAbstract")); });
}

Loop setString(Workshop& workshop) {
    return repeat([c = workshop.factory.call("createClass"), text = Value("OrderDetail")](int) {
        c.set(opaque("name"), text);
    });
}

// The loop also holds a value of the type itself, so the class that each get returns has a host
// value for as long as the loop lives.
Loop getReference(Workshop& workshop) {
    const Value property = workshop.factory.call("createProperty");
    const Value type = workshop.factory.call("createClass");
    property.set("type", type);
    return repeat([property, keptAlive = type](int) { property.get(opaque("type")); });
}

Loop createElement(Workshop& workshop) {
    return repeat([factory = workshop.factory](int) { factory.call(opaque("createClass")); });
}

// Position p holds p - 1, since positions count from 1 and the numbers appended run from 0 to 999.
Value fullSequence(Workshop& workshop) {
    Value integers = workshop.host.call("umlmm.SequenceOfInteger.make", workshop.model);
    for (int i = 0; i < sequenceLength; ++i) {
        integers.call("append", i);
    }
    return integers;
}

Loop sequenceAt(Workshop& workshop) {
    return repeat(
        [integers = fullSequence(workshop)](int i) { integers.call(opaque("at"), i + 1); });
}

/// Emptying the full sequence is part of the cost.
Loop sequenceAppend(Workshop& workshop) {
    return repeat(
        [integers = workshop.host.call("umlmm.SequenceOfInteger.make", workshop.model)](int i) {
            // Each pass starts again at 0, so the sequence never grows beyond 1000 entries and one
            // clear is spread over 1000 appends.
            if (i == 0) {
                integers.call("clear");
            }
            integers.call(opaque("append"), i);
        });
}

// Runs the action once. The steady clock cannot be set back in between, as the system clock can.
template <class Action>
double nanosecondsOf(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
        .count();
}

double residentBytes() {
    double size = 0;
    double resident = 0;
    // Both fields are in pages. The first, the total size, is read only to reach the second.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * getpagesize();
}

/// The peak of the resident memory since the last reset.
double peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    // Reads word by word until the label turns up; the number after it is in units of 1024 bytes.
    for (std::string label; status >> label;) {
        if (label == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    throw std::runtime_error("No VmHWM in /proc/self/status");
}

void resetPeakResidentBytes() {
    // On Linux, writing 5 here lowers the recorded peak to the present resident size. The flush
    // forces the write before the stream is tested, or a refused write would go unnoticed.
    if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush)) {
        throw std::runtime_error("Cannot reset the peak in /proc/self/clear_refs");
    }
}

Value packageOf(const Workshop& workshop, int classes) {
    Value package = workshop.factory.call("createPackage");
    // Appending to this value changes the package itself, which is why only the package is
    // returned.
    const Value contents = package.get("packagedElement");
    for (int i = 0; i < classes; ++i) {
        contents.call("append", workshop.factory.call("createClass"));
    }
    return package;
}

/// Into a package of that many classes, and out again, goes a class that is referenced that many
/// times from elsewhere.
template <class Reference>
Steps appendAndRemove(Workshop& workshop, int size, Reference reference) {
    const Value outsider = workshop.factory.call("createClass");
    for (int i = 0; i < size; ++i) {
        reference(workshop, outsider);
    }
    // The outsider is appended and then removed, so the package has its original classes again and
    // the step can be repeated.
    return {[contents = packageOf(workshop, size).get("packagedElement"), outsider] {
        contents.call(opaque("append"), outsider);
        contents.call(opaque("removeAll"), outsider);
    }};
}

Steps typeInAndOut(Workshop& workshop, int size) {
    return appendAndRemove(workshop, size, [](const Workshop& shop, const Value& type) {
        shop.factory.call("createProperty").set("type", type);
    });
}

// Each reference comes from a generalization whose specific class is newly made, so the outsider
// ends up as the general of that many classes.
Steps generalInAndOut(Workshop& workshop, int size) {
    return appendAndRemove(workshop, size, [](const Workshop& shop, const Value& general) {
        shop.factory.call("createGeneralization", shop.factory.call("createClass"), general);
    });
}

/// Of the member that a search from the front would come to last.
Steps makesVisible(Workshop& workshop, int size) {
    const Value package = packageOf(workshop, size);
    return {[package, member = package.get("packagedElement").call("back")] {
        package.call(opaque("makesVisible"), member);
    }};
}

/// Through a derived sequence, against through the one that it is derived from.
Steps ownedTypeEdit(Workshop& workshop, int size) {
    const Value package = packageOf(workshop, size);
    // The package is captured by reference only because this helper runs before the function
    // returns; the steps it makes hold their own values. Both steps share the inserted class,
    // which works because each erases it from position 1 before it ends.
    const auto insertAndErase =
        [&package, inserted = workshop.factory.call("createClass")](const char* property) -> Step {
        return [contents = package.get(property), inserted] {
            contents.call(opaque("insert"), 1, inserted);
            contents.call(opaque("erase"), 1);
        };
    };
    return {insertAndErase("ownedType"), insertAndErase("packagedElement")};
}

/// The last of a chain of classes that each own one attribute and specialise the one before.
Steps inheritedMember(Workshop& workshop, int size) {
    Value specific;
    for (int i = 0; i < size; ++i) {
        // Moves on one link: specific becomes the new class and general the one before, which is
        // empty in the first round. With a size of 3 the chain is A, then B under A, then C under
        // B, and C is the one measured.
        const Value general = std::exchange(specific, workshop.factory.call("createClass"));
        specific.get("ownedAttribute").call("append", workshop.factory.call("createProperty"));
        if (!general.isEmpty()) {
            workshop.factory.call("createGeneralization", specific, general);
        }
    }
    return {[specific] {
        benchmark::DoNotOptimize(specific.get(opaque("inheritedMember")).call("size").asInt());
    }};
}

/// Over a sequence that many iterators are on, forward to its end and back.
Steps iteratorWalk(Workshop& workshop, int iterators) {
    const Value integers = fullSequence(workshop);
    std::vector<Value> live;
    live.reserve(iterators);
    for (int i = 0; i < iterators; ++i) {
        live.push_back(integers.call("begin"));
    }
    // The walker takes 1000 steps forward and 1000 back, so it ends where it began and the next
    // step finds the same fixture. The other iterators stay put and only have to exist. At least
    // one iterator is needed, since the walker is the first.
    return {[integers, live = std::move(live)] {
        const Value& walker = live.front();
        for (int i = 0; i < sequenceLength; ++i) {
            walker.call(opaque("getNext"));
        }
        for (int i = 0; i < sequenceLength; ++i) {
            walker.call(opaque("getPrev"));
        }
    }};
}

} // namespace

// The number is the instruction count that the report prints as the most per call. The name is
// also the argument of --repeat and the key in the JSON file. The table is static, so the span and
// references into it stay valid.
std::span<const CallCase> callCases() {
    static constexpr std::array<CallCase, 7> cases{{
        {"call_query", 400, callQuery},
        {"get_boolean", 400, getBoolean},
        {"set_string", 600, setString},
        {"get_reference", 500, getReference},
        {"create_element", 1400, createElement},
        {"sequence_at", 450, sequenceAt},
        {"sequence_append", 1500, sequenceAppend},
    }};
    return cases;
}

double startupMilliseconds() {
    // Constructed before the clock starts, so only the load is timed.
    xobj::Host host;
    return nanosecondsOf([&] { host.load(KVUML_PLUGIN); }) / 1e6;
}

double residentBytesPerElement() {
    constexpr int count = 1'000'000;
    const Workshop workshop;
    // The first class is made before the starting figure is taken, which keeps one-time costs out
    // of the average.
    std::vector<Value> classes{workshop.factory.call("createClass")};
    // Room is reserved up front so that the vector never moves during the count, which would
    // disturb the resident size. Its pages become resident as they are filled, so each value's own
    // size is counted.
    classes.reserve(count + 1);
    const double before = residentBytes();
    for (int i = 0; i < count; ++i) {
        classes.push_back(workshop.factory.call("createClass"));
    }
    return (residentBytes() - before) / count;
}

PackageCosts packageNanoseconds(int classes) {
    const Workshop workshop;
    const Value package = workshop.factory.call("createPackage");
    const Value contents = package.get("packagedElement");
    // Taken while the package is still empty; the walk by iterator relies on it still marking the
    // end after the classes are in.
    const Value end = contents.call("end");
    workshop.factory.call("createClass"); // Defining the class is no cost per element.
    const auto perClass = [&](auto action) { return nanosecondsOf(action) / classes; };
    // The order matters: a braced list is evaluated from left to right, so the package is built,
    // walked twice and only then destroyed.
    return {perClass([&] {
                for (int i = 0; i < classes; ++i) {
                    contents.call("append", workshop.factory.call("createClass"));
                }
            }),
            perClass([&] {
                for (int i = 1; i <= classes; ++i) {
                    contents.call("at", i);
                }
            }),
            perClass([&] {
                for (const Value it = contents.call("begin"); it.call("ne", end).asBool();
                     it.call("getNext")) {
                    it.call("item");
                }
            }),
            perClass([&] { package.call("destroy"); })};
}

// The bound limits the ratio of the two costs. From 1000 to 100,000, a step that searched
// everything would cost about 100 times as much and break a bound of 3. The inherited members grow
// only tenfold, so 25 leaves room for linear cost, about 10, but not for quadratic, about 100.
std::span<const GrowthCase> growthCases() {
    static constexpr std::array<GrowthCase, 6> cases{{
        {"type_in_and_out", {1000, 100'000}, 3, typeInAndOut},
        {"general_in_and_out", {1000, 100'000}, 3, generalInAndOut},
        {"makes_visible", {1000, 100'000}, 3, makesVisible},
        {"owned_type_edit", {1000, 100'000}, 3, ownedTypeEdit, "packagedElement"},
        {"inherited_member", {1000, 10'000}, 25, inheritedMember},
        {"iterator_walk", {10, 100'010}, 1.5, iteratorWalk},
    }};
    return cases;
}

double nanosecondsPerStep(const Step& step) {
    constexpr double batchNanoseconds = 5e7; // Or one step, where a step takes longer.
    step();
    const double first = nanosecondsOf(step);
    // Aims at 50 milliseconds a batch. A step of 5000 ns gives 10,000 steps, one of 200 ms is
    // raised from 0.25 to a single step, and one of 10 ns is capped at a million.
    const auto steps = static_cast<int>(std::clamp(batchNanoseconds / first, 1.0, 1e6));
    double best = std::numeric_limits<double>::infinity();
    for (int batch = 0; batch < 5; ++batch) {
        // The minimum is kept because interruptions can only add time to a batch.
        best = std::min(best, nanosecondsOf([&] {
                                  for (int i = 0; i < steps; ++i) {
                                      step();
                                  }
                              }) / steps);
    }
    return best;
}

double peakBytesOfStep(const GrowthCase& growthCase, int size) {
    Workshop workshop;
    const Steps steps = growthCase.prepare(workshop, size);
    // Comes after the fixture is built, so that memory used briefly during set-up does not hide
    // the growth caused by the step.
    resetPeakResidentBytes();
    const double before = peakResidentBytes();
    steps.step();
    return peakResidentBytes() - before;
}

double keptBytesPerModel() {
    constexpr int warmUp = 20'000;
    constexpr int rounds = 100'000;
    Workshop workshop;
    const Value lasting = workshop.factory.call("createClass"); // It outlives every round.
    // The values made in a round are gone when it returns, so whatever stays allocated is not held
    // by this function. The lasting class belongs to another model and is the one thing that could
    // gather something from every round.
    const auto round = [&] {
        const Value model = workshop.host.call("umlmm.Factory.createNewModel");
        workshop.host.call("umlmm.Factory.createNewFactory", model);
        lasting.call("asDeviant", model).call("asImmutable");
        model.call("destroy");
    };
    for (int i = 0; i < warmUp; ++i) { // Caches grow to the size that they keep.
        round();
    }
    // Counts allocated bytes, not resident pages, so small amounts show: 8 bytes kept per round
    // come to 800,000 over the 100,000 rounds.
    const auto before = static_cast<double>(mallinfo2().uordblks);
    for (int i = 0; i < rounds; ++i) {
        round();
    }
    return (static_cast<double>(mallinfo2().uordblks) - before) / rounds;
}

} // namespace bench
