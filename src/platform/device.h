/// What the game may know about the machine that it runs on.
#pragma once

#include <string>
#include <string_view>

namespace fc::platform {

/// A random GUID in its usual 36-character form. It does not follow the game's seed.
std::string NewGuid();

/// 32 hexadecimal digits, drawn at random once and kept in the writable folder; never the machine's own identifier.
std::string DeviceId();

/// The locale that the player chose for messages, such as "zh_TW.UTF-8"; empty when none is set.
std::string SystemLocale();
/// That locale's language by its English name, such as "ChineseTraditional"; "Unknown" when it is not on our list.
std::string_view DeviceLanguage();

}  // namespace fc::platform
