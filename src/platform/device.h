/// What the game may know about the machine that it runs on.
#pragma once

#include <string>

namespace fc::platform {

/// A random GUID in its usual 36-character form. It does not follow the game's seed.
std::string NewGuid();

/// 32 hexadecimal digits, drawn at random once and kept in the writable folder; never the machine's own identifier.
std::string DeviceId();

/// The locale that the player chose for messages, such as "zh_TW.UTF-8"; empty when none is set.
std::string SystemLocale();

}  // namespace fc::platform
