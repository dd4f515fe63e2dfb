// benchmarks <file.json>: measures every case, prints a table, and writes the figures.
// It runs itself again, with an option, for whatever needs callgrind or a fresh process.

#include "bench/cases.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Inside single quotes the shell leaves everything alone but the quote itself, so each one closes
// the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string forShell(const fs::path& path) {
    std::string text = "'";
    for (const char character : path.string()) {
        text += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return text + "'";
}

// The link names the running executable whatever the working directory is, so the program can
// start itself again and find files beside it.
fs::path self() {
    return fs::read_symlink("/proc/self/exe");
}

// Error output is merged in, both for the exception's message and because valgrind writes its
// summary there. A non-zero exit status throws, so a failed child never passes for a measurement.
std::string outputOf(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    // The character is an int so that EOF stays distinct from every byte. Reading to the end
    // before closing lets the child finish its output.
    for (int character = 0; pipe && (character = std::fgetc(pipe)) != EOF;) {
        output += static_cast<char>(character);
    }
    if (!pipe || pclose(pipe) != 0) {
        throw std::runtime_error(command + " failed:\n" + output);
    }
    return output;
}

/// The median of each number that this program prints when it is given these arguments.
std::vector<double> medians(const std::string& arguments, int runs) {
    // Entry i gathers the i-th number of every run. Each run is a new process, as several of the
    // measurements require.
    std::vector<std::vector<double>> samples;
    for (int run = 0; run < runs; ++run) {
        std::istringstream numbers(outputOf(forShell(self()) + ' ' + arguments));
        double number = 0;
        for (std::size_t i = 0; numbers >> number; ++i) {
            samples.resize(std::max(samples.size(), i + 1));
            samples[i].push_back(number);
        }
    }
    std::vector<double> result;
    for (std::vector<double>& sample : samples) {
        std::ranges::sort(sample);
        // For an odd number of runs this is the middle one, index 10 of 21. An even number would
        // give the upper of the two in the middle.
        result.push_back(sample[sample.size() / 2]);
    }
    return result;
}

/// The difference between two runs leaves out the start, the set-up and the end of the process.
long instructionsPerCall(const std::string& name) {
    // A multiple of 1000, because the loops round up to whole thousands and would otherwise make
    // more calls than are divided by here.
    constexpr long times = 20'000;
    const auto collected = [&](long count) {
        const std::string output =
            outputOf("valgrind --tool=callgrind --callgrind-out-file=/dev/null " +
                     forShell(self()) + " --repeat " + name + ' ' + std::to_string(count));
        // The number after the label is the instruction count, and stol stops reading where its
        // digits end.
        constexpr std::string_view label = "Collected : ";
        return std::stol(output.substr(output.find(label) + label.size()));
    };
    // Adding half the divisor rounds to the nearest whole number: a difference of 16,252,000 over
    // 20,000 calls is 812.6 and gives 813.
    return (collected(2 * times) - collected(times) + times / 2) / times;
}

std::map<std::string, double> nanosecondsPerCall() {
    // Takes the place of the library's own output and only collects the times. The key is the bare
    // function name, without suffixes such as the minimum time, so that the report can look it up
    // by the case's name.
    struct Reporter : benchmark::BenchmarkReporter {
        bool ReportContext(const Context& /*context*/) override { return true; }
        void ReportRuns(const std::vector<Run>& runs) override {
            for (const Run& run : runs) {
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        std::map<std::string, double> times;
    } reporter;

    for (const bench::CallCase& callCase : bench::callCases()) {
        // The case is captured by reference, which holds because it lives in a static table. The
        // library may call this function several times while it settles the number of iterations,
        // and each call builds its own workshop.
        benchmark::RegisterBenchmark(callCase.name, [&callCase](benchmark::State& state) {
            constexpr int batch = 1000;
            bench::Workshop workshop;
            const bench::Loop loop = callCase.prepare(workshop);
            // One pass of a thousand calls before the timing starts.
            loop(1);
            // Counting in the same thousands as the loop keeps the iterations equal to the calls
            // really made.
            while (state.KeepRunningBatch(batch)) {
                loop(batch);
            }
        })->MinTime(0.2);
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.times;
}

double strippedPlugInBytes() {
    // The copy is written beside the program and stays there; the plug-in itself is left as it is.
    const fs::path stripped = self().replace_filename("stripped.so");
    outputOf("strip -o " + forShell(stripped) + ' ' +
             forShell(self().replace_filename(KVUML_PLUGIN)));
    return static_cast<double>(fs::file_size(stripped));
}

// Works for both kinds of case, as each has a name. The result refers into the span's table, so it
// is valid as long as that table is.
template <class Case>
const Case& named(std::span<const Case> cases, const std::string& name) {
    const auto found = std::ranges::find(cases, name, &Case::name);
    if (found == cases.end()) {
        throw std::runtime_error("Unknown case " + name);
    }
    return *found;
}

/// Continues the object "scaling" of the file.
void reportGrowth(std::ostream& json) {
    std::printf("\n%-18s %-25s %12s %12s %10s %10s\n", "ns per step", "compares", "ns", "against",
                "ratio", "at most");
    const auto row = [](const char* name, const std::string& compares, double ns, double against,
                        const std::string& bound) {
        std::printf("%-18s %-25s %12.0f %12.0f %10.2f %10s\n", name, compares.c_str(), ns, against,
                    ns / against, bound.c_str());
    };
    for (const bench::GrowthCase& growth : bench::growthCases()) {
        const std::string larger = std::to_string(growth.sizes[1]);
        const std::string bySize = larger + " vs " + std::to_string(growth.sizes[0]);
        // A stream prints 3 as 3 and 1.5 as 1.5, where to_string would pad both to six decimals.
        const std::string bound = (std::ostringstream() << growth.bound).str();
        // The step at either size, then the baseline at either size.
        const std::vector<double> ns = medians("--growth " + std::string(growth.name), 1);
        // A case with a baseline is judged against entry 3, the baseline at the larger size; the
        // others against entry 0, the same step at the smaller size.
        const double against = growth.baseline ? ns.at(3) : ns.at(0);
        if (growth.baseline) {
            row(growth.name, larger + " vs " + growth.baseline, ns.at(1), against, bound);
            // For information only: the growth by size has no bound when a baseline is the
            // measure.
            row("", bySize, ns.at(1), ns.at(0), "");
        } else {
            row(growth.name, bySize, ns.at(1), against, bound);
        }
        // Starts with a comma because the package phases already stand in the object.
        json << ", \"" << growth.name << "\": " << ns.at(1) / against;
    }

    const auto bytes = [](const char* name, const std::string& what, double value,
                          const char* bound) {
        std::printf("%-18s %-25s %12.0f %12s %10s %10s\n", name, what.c_str(), value, "bytes", "",
                    bound);
    };
    const bench::GrowthCase& chain = named(bench::growthCases(), "inherited_member");
    const std::string larger = std::to_string(chain.sizes[1]);
    bytes(chain.name, "peak growth at " + larger,
          medians("--step-memory " + std::string(chain.name) + ' ' + larger, 1).at(0), "");
    const double kept = medians("--kept", 1).at(0);
    bytes("kept_per_model", "per round", kept, "8");
    json << ", \"kept_per_model\": " << kept;
}

// The JSON is gathered in memory and written at the very end, so a measurement that throws leaves
// an earlier file as it was. Entries end in a comma because the scaling object always follows
// them.
void report(const fs::path& jsonFile) {
    std::ostringstream json;
    // The default of six digits would turn a size of 1234567 into 1.23457e+06.
    json.precision(7);
    json << "{\n";

    const std::map<std::string, double> times = nanosecondsPerCall();
    std::printf("%-18s %10s %14s %10s\n", "case", "ns", "instructions", "at most");
    for (const auto& [name, budget, prepare] : bench::callCases()) {
        const long instructions = instructionsPerCall(name);
        std::printf("%-18s %10.1f %14ld %10d\n", name, times.at(name), instructions, budget);
        json << "  \"" << name << R"(": {"ns": )" << times.at(name) << R"(, "instructions": )"
             << instructions << "},\n";
    }

    const auto figure = [&](const char* name, double value, const char* unit, int digits,
                            int budget) {
        std::printf("%-18s %19.*f %-5s %10d\n", name, digits, value, unit, budget);
        json << "  \"" << name << "\": {\"" << unit << "\": " << value << "},\n";
    };
    figure("startup", medians("--startup", 21).at(0), "ms", 2, 3);
    figure("element", medians("--element", 1).at(0), "bytes", 0, 350);
    figure("size", strippedPlugInBytes(), "bytes", 0, 1'000'000);

    // The costs are per class, so a ratio near 1 means that a phase takes time in proportion to
    // the size of the package.
    const std::vector<double> small = medians("--package 10000", 21);
    const std::vector<double> large = medians("--package 1000000", 5);
    std::printf("\n%-18s %10s %14s %10s\n", "ns per class", "of 10,000", "of 1,000,000", "ratio");
    json << R"(  "scaling": {)";
    constexpr std::array phases{"build", "walk_by_index", "walk_by_iterator", "destroy"};
    for (std::size_t i = 0; i < phases.size(); ++i) {
        std::printf("%-18s %10.0f %14.0f %10.2f\n", phases[i], small.at(i), large.at(i),
                    large[i] / small[i]);
        json << (i == 0 ? "\"" : ", \"") << phases[i] << "\": " << large[i] / small[i];
    }
    reportGrowth(json);
    // Closes the scaling object and then the whole one. The flush makes a failed write show in the
    // test.
    if (!(std::ofstream(jsonFile) << json.str() << "}\n}\n" << std::flush)) {
        throw std::runtime_error("Cannot write " + jsonFile.string());
    }
}

// Runs in the child process that instructionsPerCall starts under callgrind. It prints nothing
// itself, as the count is taken from callgrind's summary.
[[noreturn]] void repeat(const std::string& name, long times) {
    const bench::CallCase& found = named(bench::callCases(), name);
    bench::Workshop workshop;
    found.prepare(workshop)(times);
    std::_Exit(0); // Freeing the model is no part of creating an element.
}

/// Prints the step's cost at either size, and then the baseline's, if the case has one.
void growth(const std::string& name) {
    const bench::GrowthCase& found = named(bench::growthCases(), name);
    // Held back until both sizes are done, so that the output has the order in which reportGrowth
    // indexes it: entries 0 and 1 for the step, 2 and 3 for the baseline.
    std::vector<double> baseline;
    for (const int size : found.sizes) {
        // Each size gets a new workshop, so the smaller fixture is gone before the larger one is
        // built.
        bench::Workshop workshop;
        const bench::Steps steps = found.prepare(workshop, size);
        std::cout << bench::nanosecondsPerStep(steps.step) << '\n';
        if (found.baseline) {
            baseline.push_back(bench::nanosecondsPerStep(steps.baseline));
        }
    }
    for (const double ns : baseline) {
        std::cout << ns << '\n';
    }
}

} // namespace

// The measuring modes print nothing but numbers, since medians parses their output. A missing or
// malformed argument throws from at, stoi or stol, ends in the handler and gives status 1, which
// the parent process turns into an error of its own.
int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // A first argument that is no known mode is taken as the path of the JSON file.
    const std::string mode = arguments.empty() ? "bench.json" : arguments[0];
    if (mode == "--repeat") {
        repeat(arguments.at(1), std::stol(arguments.at(2)));
    } else if (mode == "--startup") {
        std::cout << bench::startupMilliseconds() << '\n';
    } else if (mode == "--element") {
        std::cout << bench::residentBytesPerElement() << '\n';
    } else if (mode == "--package") {
        const auto [build, byIndex, byIterator, destroy] =
            bench::packageNanoseconds(std::stoi(arguments.at(1)));
        std::cout << build << ' ' << byIndex << ' ' << byIterator << ' ' << destroy << '\n';
    } else if (mode == "--growth") {
        growth(arguments.at(1));
    } else if (mode == "--step-memory") {
        std::cout << bench::peakBytesOfStep(named(bench::growthCases(), arguments.at(1)),
                                            std::stoi(arguments.at(2)))
                  << '\n';
    } else if (mode == "--kept") {
        std::cout << bench::keptBytesPerModel() << '\n';
    } else {
        report(mode);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "benchmarks: " << error.what() << '\n';
    return 1;
}
