/// The version and the store channel of this build: the object "BuildConfiguration" of the build settings.
#pragma once

#include <optional>
#include <string>

#include "common/enum_names.h"
#include "platform/storage/build_settings.h"

namespace fc::framework {

enum class MarketPlatform { None, IOS, AndroidDomestic, Vivo, Oppo, AndroidForeign, Mi };

std::string NameOf(MarketPlatform platform);
/// The choices of a layout field that holds a store channel.
EnumNames MarketPlatformNames();

struct BuildConfiguration {
    /// Nothing when the build settings have none.
    static std::optional<BuildConfiguration> Instance();

    int mainVer = 0;
    int subVer = 0;
    int buildVer = 0;
    MarketPlatform marketPlatform = MarketPlatform::None;
    /// Shows the debug overlay.
    bool buildForTest = false;
    bool showLog = false;
};

/// A build setting that holds a member of an enumeration, by its name or by its number.
template <class Enum>
Enum EnumSetting(const std::string& key, EnumNames names) {
    using platform::BuildSettings;
    return ParseMember<Enum>(BuildSettings::GetString(key), names).value_or(Enum{BuildSettings::GetInt(key)});
}

}  // namespace fc::framework
