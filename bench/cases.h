#pragma once

// What is measured. All of it goes through the host, by name, into the real plug-in.

#include "platform/host/host.h"

#include <functional>

namespace bench {

/// A host with the plug-in loaded, and a factory of a new model.
struct Workshop {
    xobj::Host host{KVUML_PLUGIN};
    xobj::Value model = host.call("umlmm.Factory.createNewModel");
    xobj::Value factory = host.call("umlmm.Factory.createNewFactory", model);
};

/// Makes a call that many times, rounded up to a thousand.
using Loop = std::function<void(std::int64_t times)>;

struct CallCase {
    const char* name;
    int instructionBudget;
    Loop (*prepare)(Workshop& workshop);
};

std::span<const CallCase> callCases();

// These three need a process that has done nothing else.

/// From before dlopen until the package is registered.
double startupMilliseconds();
/// Per Class with a live host object, and the host program's value that holds it.
double residentBytesPerElement();

/// Per class in one package of that many.
struct PackageCosts {
    double build;
    double walkByIndex;
    double walkByIterator;
    double destroy;
};

PackageCosts packageNanoseconds(int classes);

/// One step of a growth case, on a fixture that it leaves as it found it.
using Step = std::function<void()>;

struct Steps {
    Step step;
    /// The same step done another way, for a case that has a baseline.
    Step baseline = nullptr;
};

/// How the cost of one step grows with the size of the fixture that it works on: at the larger
/// size, against the step at the smaller or, if the case names one, against the baseline.
struct GrowthCase {
    const char* name;
    std::array<int, 2> sizes;
    double bound;
    Steps (*prepare)(Workshop& workshop, int size);
    const char* baseline = nullptr;
};

std::span<const GrowthCase> growthCases();

/// The best of five batches, per step. The first step is left out: it may compute what later steps
/// find ready.
double nanosecondsPerStep(const Step& step);

// These two, and each growth case, need a process of their own too.

/// By how much one step, the first on a new fixture, raises the peak of the resident memory.
double peakBytesOfStep(const GrowthCase& growthCase, int size);

/// What the heap keeps, per model, of a model that was made, used and destroyed, with every host
/// value that the round made gone.
double keptBytesPerModel();

} // namespace bench
