/*
 * Reads the process's time and memory, runs a measurement in a forked child and prints figures in
 * aligned columns. The memory figures describe the process that asks, so a measurement wanting a
 * fresh one has to ask from within InOwnProcess. A missing status field, an empty set of samples
 * and a failed child all throw.
 */
#include "benchmark/meters.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace fc::benchmark {
namespace {

// The field is given with its colon, so that only the whole name matches. The number is read past
// the blanks and up to the unit: "VmRSS: 204800 kB" gives 200.
double StatusMiB(std::string_view field) {
    constexpr double kKiBPerMiB = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / kKiBPerMiB;
    }
    throw std::runtime_error(fmt::format("/proc/self/status has no {}", field));
}

std::string Line(std::string_view what, double figure, std::string_view unit) {
    // Keeps about three digits: 123.4 prints as 123, 12.34 as 12.3 and 1.234 as 1.23.
    const int decimals = figure >= 100 ? 0 : figure >= 10 ? 1 : figure >= 1 ? 2 : 3;
    return fmt::format("{:<56}{:>8.{}f} {:<4}", what, figure, decimals, unit);
}

}  // namespace

double Quantile(std::vector<double> samples, double share) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    // The share must lie between 0 and 1. The position is rounded down, so the median of 4 samples
    // is at 1.5, thus 1, the lower of the middle two.
    const auto found = samples.begin() + static_cast<ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, found);
    return *found;
}

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double ResidentMiB() { return StatusMiB("VmRSS:"); }

double PeakResidentMiB() { return StatusMiB("VmHWM:"); }

double ResidentMiBOfFiles(std::string_view name) {
    constexpr std::string_view kResident = "Rss:";
    std::ifstream maps("/proc/self/smaps");
    double kibibytes = 0;
    bool isNamed = false;
    for (std::string line; std::getline(maps, line);) {
        // A mapping begins with its address range, in lower-case hexadecimal; its fields begin with a capital.
        if (line.empty()) continue;
        if (std::isdigit(line.front()) || std::islower(line.front())) {
            // Holds for the field lines that follow, until the next address range.
            isNamed = line.find(name) != std::string::npos;
        } else if (isNamed && line.starts_with(kResident)) {
            kibibytes += std::stod(line.substr(kResident.size()));
        }
    }
    return kibibytes / 1024;
}

double InOwnProcess(const std::function<double()>& measure) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    double figure = 0;
    const pid_t child = fork();
    if (child == 0) {
        try {
            figure = measure();
            // Leaves without running the destructors and exit handlers inherited from the parent.
            _exit(write(ends[1], &figure, sizeof figure) < 0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(EXIT_FAILURE);
        }
    }
    // While the parent held this end open, a child that died without writing would leave the read
    // below waiting forever.
    close(ends[1]);
    const bool hasFigure = read(ends[0], &figure, sizeof figure) == sizeof figure;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!hasFigure) throw std::runtime_error("a measurement failed");
    return figure;
}

void Report(std::string_view what, double figure, std::string_view unit, double goal) {
    // A figure equal to the goal counts as missed.
    fmt::print("{} under {:<9}{}\n", Line(what, figure, unit), fmt::format("{} {}", goal, unit),
               figure < goal ? "met" : "MISSED");
}

void Remark(std::string_view what, double figure, std::string_view unit) {
    fmt::print("{}\n", Line(fmt::format("  {}", what), figure, unit));
}

}  // namespace fc::benchmark
