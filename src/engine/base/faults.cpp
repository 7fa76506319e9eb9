#include "engine/base/faults.h"

#include <algorithm>

#include "engine/base/log.h"

namespace fc {
namespace {

constexpr size_t kMostFaults = 1000;

std::vector<std::string> faults;

}  // namespace

void Faults::Report(std::string text) {
    if (faults.size() >= kMostFaults || std::ranges::find(faults, text) != faults.end()) return;
    WriteLog(LogLevel::Error, "fault: " + text);
    faults.push_back(std::move(text));
}

const std::vector<std::string>& Faults::All() { return faults; }

void Faults::Clear() { faults.clear(); }

}  // namespace fc
