/// The prototype's traces. They are silent until the boot switches them on.
#pragma once

#include <exception>

#include "engine/base/log.h"

namespace fc::prototype {

// One switch, shared by the whole program, gates all four methods. Arguments are still evaluated
// while it is off.
class DebugHelper {
public:
    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        if (enableLog) fc::LogInfo(format, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        // The fc:: is needed, since a bare LogWarning would find this method and call itself.
        if (enableLog) fc::LogWarning(format, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        if (enableLog) fc::LogError(format, std::forward<Args>(args)...);
    }

    // The message is passed as an argument, so braces in it are not read as placeholders.
    static void LogException(const std::exception& error) { LogError("{}", error.what()); }

    static inline bool enableLog = false;
};

}  // namespace fc::prototype
