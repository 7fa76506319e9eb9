/// The engine log, written to standard error. The game uses error-level lines as traces too, so a line here is never
/// a fault: see faults.h for those.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace fc {

enum class LogLevel { Info, Warning, Error };

void SetLogEnabled(bool enabled);
bool IsLogEnabled();
/// Sends the lines to `sink` in place of standard error; an empty one restores that.
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink);
/// Writes a line even while the log is switched off.
void WriteLog(LogLevel level, std::string_view line);
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    if (IsLogEnabled()) WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    if (IsLogEnabled()) WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    if (IsLogEnabled()) WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace fc
