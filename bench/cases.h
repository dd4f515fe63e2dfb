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

} // namespace bench
