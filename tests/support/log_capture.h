/// Collects the log's lines for as long as it lives.
#pragma once

#include <string>
#include <utility>

#include "engine/base/log.h"

namespace fc {

class LogCapture {
public:
    LogCapture() {
        SetLogSink([this](LogLevel, std::string_view line) { lines.append(line).append("\n"); });
    }
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { SetLogSink({}); }

    /// What was logged since the last call, one line after another.
    std::string Take() { return std::exchange(lines, {}); }

private:
    std::string lines;
};

}  // namespace fc
