/*
 * Sends each line to the sink if one is set, else to a logger on standard error. The on-off switch
 * is only stored here: the templates in the header consult it, and WriteLog does not.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace fc {
namespace {

bool isEnabled = true;
std::function<void(LogLevel, std::string_view)> currentSink;

spdlog::logger MakeLogger() {
    // This kind of sink takes no lock, so lines must not be written from several threads at once.
    spdlog::logger logger("fourcandles", std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger.set_pattern("%T.%e %L %v");
    return logger;
}

spdlog::level::level_enum LevelOf(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void SetLogEnabled(bool enabled) { isEnabled = enabled; }

bool IsLogEnabled() { return isEnabled; }

void SetLogSink(std::function<void(LogLevel, std::string_view)> sink) { currentSink = std::move(sink); }

void WriteLog(LogLevel level, std::string_view line) {
    if (currentSink) return currentSink(level, line);
    static spdlog::logger logger = MakeLogger();
    // Passed as a finished message, not as a format, so braces in the line are printed as they
    // stand.
    logger.log(LevelOf(level), spdlog::string_view_t(line.data(), line.size()));
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    WriteLog(level, fmt::vformat(format, args));
}

}  // namespace fc
