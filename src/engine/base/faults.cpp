/*
 * Keeps one program-wide list of distinct fault texts, logging each as it enters. Clear empties
 * it, after which the same text can be listed and logged again.
 */
#include "engine/base/faults.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "engine/base/log.h"

namespace fc {
namespace {

// Bounds the list and the linear search for repeats; once it is full, new faults are neither
// listed nor logged.
constexpr size_t kMostFaults = 1000;

std::vector<std::string> faults;

}  // namespace

void Faults::Report(std::string text) {
    if (faults.size() >= kMostFaults || std::ranges::find(faults, text) != faults.end()) return;
    WriteLog(LogLevel::Error, "fault: " + text);
    faults.push_back(std::move(text));
}

const std::vector<std::string>& Faults::All() { return faults; }

std::string Faults::Describe(const std::exception& error) {
    // A vector that could not grow says "cannot create std::vector larger than max_size()".
    const bool isOutOfMemory =
        dynamic_cast<const std::bad_alloc*>(&error) || dynamic_cast<const std::length_error*>(&error);
    return isOutOfMemory ? "There is not memory enough to go on." : error.what();
}

void Faults::Clear() { faults.clear(); }

}  // namespace fc
