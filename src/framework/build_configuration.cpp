/*
 * Reads the version, the store channel and the debug switches from the build settings, anew on
 * each call of Instance, and gives the store channels their names.
 */
#include "framework/build_configuration.h"

namespace fc::framework {
namespace {

using platform::BuildSettings;

// Listed by enumeration value, so both orders must match. The names also form setting keys through
// NameOf, so renaming one changes which credentials the boot looks up.
const EnumNames kMarketNames = {"None", "IOS", "AndroidDomestic", "Vivo", "Oppo", "AndroidForeign", "Mi"};

}  // namespace

std::string NameOf(MarketPlatform platform) { return MemberName(platform, kMarketNames); }

EnumNames MarketPlatformNames() { return kMarketNames; }

std::optional<BuildConfiguration> BuildConfiguration::Instance() {
    if (!BuildSettings::Has("BuildConfiguration")) return std::nullopt;
    return BuildConfiguration{
        .mainVer = BuildSettings::GetInt("BuildConfiguration.MainVer"),
        .subVer = BuildSettings::GetInt("BuildConfiguration.SubVer"),
        .buildVer = BuildSettings::GetInt("BuildConfiguration.BuildVer"),
        .marketPlatform = EnumSetting<MarketPlatform>("BuildConfiguration.MarketPlatform", kMarketNames),
        .buildForTest = BuildSettings::GetBool("BuildConfiguration.BuildForTest"),
        .showLog = BuildSettings::GetBool("BuildConfiguration.ShowLog"),
    };
}

}  // namespace fc::framework
