/// The advert back end and placements of one store's build: an object "Config/Ad/..." of the build settings.
#pragma once

#include "framework/build_configuration.h"

namespace fc::framework {

enum class AdsPlatform { Upsdk, Toutiao, Vivo, Oppo, Mi, NetworkSdk, MediationSdk };
enum class BannerLayout { Top, Bottom };
enum class Orientation { Vertical = 1, Horizontal = 2 };

std::string NameOf(AdsPlatform platform);

struct AdConfig {
    /// The first one that loads is kept, and is the answer for any market from then on. Null while there is none.
    static const AdConfig* Instance(MarketPlatform market = MarketPlatform::None);
    /// Lets the next `Instance` read the build settings again, as a new run of the game must.
    static void Forget();

    AdsPlatform adsPlatform = AdsPlatform::Upsdk;
    std::string appId;
    std::string bannerId;
    std::string interstitialId;
    std::string rewardVideoId;
    bool showSplash = false;
    std::string splashId;
};

}  // namespace fc::framework
