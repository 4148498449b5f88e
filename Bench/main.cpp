/*
 * Runs the benchmarks named on the command line, or the whole table if there are none. The names
 * are all looked up before the first benchmark starts, so a mistyped one costs no measuring time.
 * One Report collects the figures of the whole run, and a target missed anywhere in it decides the
 * exit code.
 */
#include "Bench/GameBenchmarks.h"
#include "Bench/RelayBenchmarks.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <iostream>
#include <vector>

namespace {

// A row of the table: `name` is matched against the arguments, and `run` adds its figures to the
// report it is given.
struct Benchmark {
    std::string_view name;
    std::string_view about;
    void (*run)(bench::Report&);
};

// The order here is also that of the usage text and of a run without names.
constexpr std::array Benchmarks = {
    Benchmark{"launch", "the game beside a bare Qt Quick window with one label", bench::launchTime},
    Benchmark{"memory", "a visit to every screen in a real window", bench::peakMemory},
    Benchmark{"cpu", "the game's processor time in a real window", bench::cpuUse},
    Benchmark{"response", "a bet beside a bare atomic save, and single frames", bench::responsiveness},
    Benchmark{"growth", "memory over a long run, after warm-up", bench::memoryGrowth},
    Benchmark{"relay-load", "the relay with 250 and 2,500 full rooms at game traffic", bench::relayLoad},
    Benchmark{"relay-round-trip", "joiner to host and back through the relay", bench::relayRoundTrip},
};

constexpr int UsageError = 2;

void printUsage()
{
    std::cerr << "Usage: taixiu-bench [NAME...]\n"
                 "Runs the named benchmarks, or all of them. Exits with 1 if a target is missed.\n\n";
    for (const Benchmark& benchmark : Benchmarks)
        std::cerr << "  " << std::left << std::setw(20) << benchmark.name << benchmark.about << '\n';
}

} // namespace

int main(int argc, char** argv)
try {
    std::vector<Benchmark> chosen;
    for (const std::string_view name : std::vector<std::string_view>(argv + 1, argv + argc)) {
        const auto* const known = std::ranges::find(Benchmarks, name, &Benchmark::name);
        // Options aren't treated apart: `--help` matches no name either, so it prints the usage
        // and returns 2.
        if (known == Benchmarks.end()) {
            printUsage();
            return UsageError;
        }
        // Keeps the order of the command line, and a name given twice runs twice.
        chosen.push_back(*known);
    }
    if (chosen.empty())
        chosen.assign(Benchmarks.begin(), Benchmarks.end());

    bench::Report report;
    for (const Benchmark& benchmark : chosen) {
        // Flushes, so that the heading shows before a long measurement begins.
        std::cout << benchmark.name << ": " << benchmark.about << std::endl;
        benchmark.run(report);
    }
    return report.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // An exception ends the whole run; the benchmarks still to come are skipped.
    std::cerr << "taixiu-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
