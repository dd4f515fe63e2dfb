#include "bench/cases.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace bench {
namespace {

using xobj::Value;

constexpr int sequenceLength = 1000;

/// Keeps the compiler from hashing or comparing a member's name ahead of time.
std::string_view opaque(std::string_view name) {
    benchmark::DoNotOptimize(name);
    return name;
}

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

Loop getReference(Workshop& workshop) {
    const Value property = workshop.factory.call("createProperty");
    const Value type = workshop.factory.call("createClass");
    property.set("type", type);
    return repeat([property, keptAlive = type](int) { property.get(opaque("type")); });
}

Loop createElement(Workshop& workshop) {
    return repeat([factory = workshop.factory](int) { factory.call(opaque("createClass")); });
}

Loop sequenceAt(Workshop& workshop) {
    const Value integers = workshop.host.call("umlmm.SequenceOfInteger.make", workshop.model);
    for (int i = 0; i < sequenceLength; ++i) {
        integers.call("append", i);
    }
    return repeat([integers](int i) { integers.call(opaque("at"), i + 1); });
}

/// Emptying the full sequence is part of the cost.
Loop sequenceAppend(Workshop& workshop) {
    return repeat(
        [integers = workshop.host.call("umlmm.SequenceOfInteger.make", workshop.model)](int i) {
            if (i == 0) {
                integers.call("clear");
            }
            integers.call(opaque("append"), i);
        });
}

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
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * getpagesize();
}

} // namespace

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
    xobj::Host host;
    return nanosecondsOf([&] { host.load(KVUML_PLUGIN); }) / 1e6;
}

double residentBytesPerElement() {
    constexpr int count = 1'000'000;
    const Workshop workshop;
    std::vector<Value> classes{workshop.factory.call("createClass")};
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
    const Value end = contents.call("end");
    workshop.factory.call("createClass"); // Defining the class is no cost per element.
    const auto perClass = [&](auto action) { return nanosecondsOf(action) / classes; };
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

} // namespace bench
