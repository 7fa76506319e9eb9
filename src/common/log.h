/// The frameworks' log: four levels on top of the engine log. A level exists only when the build defines its switch.
#pragma once

#include "engine/base/log.h"

namespace fc {

class Log {
public:
    template <class... Args>
    static void Debug([[maybe_unused]] fmt::format_string<Args...> format, [[maybe_unused]] Args&&... args) {
#ifdef BN_DEBUG
        LogInfo("<color=#888888>{}</color>", fmt::format(format, std::forward<Args>(args)...));
#endif
    }

    template <class... Args>
    static void Info([[maybe_unused]] fmt::format_string<Args...> format, [[maybe_unused]] Args&&... args) {
#ifdef BN_INFO
        LogInfo(format, std::forward<Args>(args)...);
#endif
    }

    template <class... Args>
    static void Warning([[maybe_unused]] fmt::format_string<Args...> format, [[maybe_unused]] Args&&... args) {
#ifdef BN_WARNING
        LogWarning(format, std::forward<Args>(args)...);
#endif
    }

    template <class... Args>
    static void Error([[maybe_unused]] fmt::format_string<Args...> format, [[maybe_unused]] Args&&... args) {
#ifdef BN_ERROR
        LogError(format, std::forward<Args>(args)...);
#endif
    }
};

}  // namespace fc
