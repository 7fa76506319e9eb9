/// Prints the game's speed and memory beside the goals. See docs/performance.md.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "benchmark/measurements.h"
#include "benchmark/meters.h"
#include "engine/base/log.h"

namespace {

using namespace fc::benchmark;

struct Measurement {
    std::string_view name;
    void (*take)();
};

constexpr Measurement kMeasurements[] = {{"launch", MeasureLaunch},
                                         {"logic", MeasureLogic},
                                         {"drawing", MeasureDrawing},
                                         {"idling", MeasureIdling},
                                         {"memory", MeasureMemory}};

// The reference points into the constant table and so stays valid. An unknown name throws with the
// list of names, which main prints before it exits with a failure.
const Measurement& Named(std::string_view name) {
    const Measurement* found = std::ranges::find(kMeasurements, name, &Measurement::name);
    if (found != std::end(kMeasurements)) return *found;
    std::string names;
    for (const Measurement& measurement : kMeasurements) names += fmt::format(" {}", measurement.name);
    throw std::runtime_error("give no argument, or one of:" + names);
}

void DescribeMachine() {
    // Stays 0 if the system gives no load average.
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("A late game at 540x960; {} cores, load {:.1f} at the start.\n\n", std::thread::hardware_concurrency(),
               load);
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the first output. A child of InOwnProcess ends with _exit, which flushes
    // nothing, so with full buffering into a file or pipe its lines would be lost.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    fc::SetLogSink([](fc::LogLevel, std::string_view) {});
    try {
        DescribeMachine();
        // A single measurement stays in this process, where a profiler can follow it.
        if (argc > 1) {
            Named(argv[1]).take();
            return EXIT_SUCCESS;
        }
        // A fork for each keeps the memory and caches of one measurement out of the next. The 0 is
        // there because InOwnProcess expects a figure. If a child fails, this throws and the
        // remaining measurements are not taken.
        for (const Measurement& measurement : kMeasurements) InOwnProcess([&] { return measurement.take(), 0; });
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fourcandles-benchmark: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
