/// The bridge to the ad plugin on the phone's side: calls go out by method name, and replies come back as JSON messages
/// to an object that outlives the scenes.
#pragma once

#include "engine/scene/component.h"
#include "framework/ads/ad_config.h"
#include "framework/native_class.h"

namespace fc::framework {

/// A slot keeps its callback until it is replaced. The callback gets the reply's first parameter, if that is a text.
struct BrennicAdsCallback {
    using Slot = std::function<void(const std::optional<std::string>&)>;

    static inline Slot rewardVerifyCompleteCallback;
    static inline Slot rewardVideoFailedCallback;
    static inline Slot rewardVideoErrorCallback;
    static inline Slot interstitialShowCallback;
};

/// Every operation does nothing until `Init` has run.
class BrennicAdsSDK {
public:
    static void Init(AdsPlatform platform, const std::string& appId);
    static void ShowSplashAd(const std::string& splashId, const std::string& title, const std::string& description,
                             Orientation orientation);
    static void ShowRewardAd(const std::string& placementId);
    static void ShowInterstitialAd(const std::string& placementId);
    static void ShowBanner(const std::string& placementId, int width, int height, BannerLayout layout);
    static void HideBanner();
    static void ShowFullScreenVideo(const std::string& placementId, Orientation orientation);
};

/// Made by `Init` on an object kept across scenes, which ends with the run of the game. It holds the plugin's class
/// too, so that the operations do nothing again until the next run's `Init`.
class BrennicAdsReceiver : public Component, public platform::NativeMessageReceiver {
public:
    /// Takes {"methodName": ..., "paramList": [...]}. A reply with no parameters triggers nothing.
    static void OnJavaCallback(const std::string& message);

    void OnNativeMessage(std::string_view method, const std::string& message) override;

    const NativeClass manager{platform::kAdPluginClass};
};

}  // namespace fc::framework
