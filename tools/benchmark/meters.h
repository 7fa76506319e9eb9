/// Clocks, the process's own counters, and the lines of the report.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

namespace fc::benchmark {

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }
    double Milliseconds() const { return 1000 * Seconds(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start = Clock::now();
};

/// The value that this share of the samples stays under.
double Quantile(std::vector<double> samples, double share);
inline double Median(const std::vector<double>& samples) { return Quantile(samples, 0.5); }
inline double Worst(const std::vector<double>& samples) { return Quantile(samples, 1); }

/// Of all threads, the system's work for them included.
double ProcessorSeconds();
double ResidentMiB();
double PeakResidentMiB();
/// Of the files mapped into the process whose path holds `name`, what is in memory now.
double ResidentMiBOfFiles(std::string_view name);

/// Runs `measure` in a copy of this process, which must have no window yet. Throws when that fails.
double InOwnProcess(const std::function<double()>& measure);

/// A figure that is to stay under `goal`.
void Report(std::string_view what, double figure, std::string_view unit, double goal);
/// One that helps to read the last.
void Remark(std::string_view what, double figure, std::string_view unit);

}  // namespace fc::benchmark
