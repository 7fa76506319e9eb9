/*
 * Reads one store's advert settings from the build settings and keeps them for later calls.
 * AdConfig::Instance picks the path by market, checks that it exists, then has Read fill a struct
 * that stays in a single optional until Forget empties it.
 */
#include "framework/ads/ad_config.h"

#include <stdexcept>

#include "common/log.h"

namespace fc::framework {
namespace {

using platform::BuildSettings;

// In the order of AdsPlatform's enumerators, so a new one needs its name at the same place.
const EnumNames kPlatformNames = {"Upsdk", "Toutiao", "Vivo", "Oppo", "Mi", "NetworkSdk", "MediationSdk"};

std::optional<AdConfig> loaded;

/// Empty for a build that has no store.
std::string PathFor(MarketPlatform market) {
    switch (market) {
        case MarketPlatform::None: return {};
        case MarketPlatform::IOS: return "Config/Ad/Network_IOS";
        case MarketPlatform::AndroidDomestic: return "Config/Ad/Network_Android";
        case MarketPlatform::AndroidForeign: return "Config/Ad/Network_Android_f";
        case MarketPlatform::Vivo:
        case MarketPlatform::Oppo:
        case MarketPlatform::Mi: return "Config/Ad/" + NameOf(market);
    }
    throw std::out_of_range("There is no market platform " + NameOf(market) + ".");
}

AdConfig Read(const std::string& path) {
    return {
        .adsPlatform = EnumSetting<AdsPlatform>(path + ".AdsPlatform", kPlatformNames),
        .appId = BuildSettings::GetString(path + ".AppId"),
        .bannerId = BuildSettings::GetString(path + ".BannerId"),
        .interstitialId = BuildSettings::GetString(path + ".InterstitialId"),
        .rewardVideoId = BuildSettings::GetString(path + ".RewardVideoId"),
        .showSplash = BuildSettings::GetBool(path + ".ShowSplash"),
        .splashId = BuildSettings::GetString(path + ".SplashId"),
    };
}

}  // namespace

std::string NameOf(AdsPlatform platform) { return MemberName(platform, kPlatformNames); }

const AdConfig* AdConfig::Instance(MarketPlatform market) {
    // From here on the market is not looked at: after a load for Vivo, a call for Oppo still gets
    // the Vivo settings.
    if (loaded) return &*loaded;
    const std::string path = PathFor(market);
    Log::Debug("{}", NameOf(market));
    if (!BuildSettings::Has(path)) {
        Log::Error("没找到广告配置");
        // Nothing is stored here, so the next call looks again.
        return nullptr;
    }
    Log::Debug("{}", path);
    // The pointer leads into the optional, so it must not be used after Forget.
    return &loaded.emplace(Read(path));
}

void AdConfig::Forget() { loaded.reset(); }

}  // namespace fc::framework
