/*
 * Starts the advert back end that the build's store calls for, and switches the splash canvas on
 * and off. `InitAds` is static and works without a component: it clears the old state, looks up
 * the configuration and picks a path. The plugin path runs straight through and sets the flag,
 * while the network path hands over callbacks and loads the first reward video once the SDK
 * reports success.
 */
#include "framework/splash_component.h"

#include "common/log.h"
#include "engine/graphics/canvas.h"
#include "framework/ads/ads_plugin.h"
#include "framework/ads/reward_video_agent.h"
#include "platform/phone/phone.h"

namespace fc::framework {
namespace {

using platform::BuildSettings;

void InitPlugin(const AdConfig& config) {
    BrennicAdsSDK::Init(config.adsPlatform, config.appId);
    if (config.showSplash) {
        BrennicAdsSDK::ShowSplashAd(config.splashId, BuildSettings::GetString("ProductName"), "爆红的休闲游戏",
                                    Orientation::Horizontal);
    }
    SplashComponent::adInitSuccess = true;
}

void InitNetwork(const AdConfig& config) {
    // The placement is captured by value, so the callback does not need `config` when it runs.
    const auto preload = [placement = config.rewardVideoId] {
        LogInfo("Developer Develop callback SDK initSuccess");
        RewardVideoAgent::LoadVideo(placement, /*showWhenLoaded=*/false);
    };
    platform::Phone::Current().Network().Init({
        .channel = BuildSettings::GetString("AdNetwork.Channel"),
        .customMap = BuildSettings::GetJson("AdNetwork.CustomMap"),
        .debugLog = true,
        .appId = config.appId,
        .appKey = BuildSettings::GetString("AdNetwork.AppKey"),
        .onSuccess = preload,
        .onFailure = [](const std::string& message) { LogInfo("Developer callback SDK initFail:{}", message); },
    });
}

}  // namespace

void SplashComponent::InitAds() {
    // The resets come before the early return, so a run without a configuration also leaves the
    // flag false.
    adInitSuccess = false;
    AdConfig::Forget();
    RewardVideoAgent::Reset();
    const auto build = BuildConfiguration::Instance();
    const AdConfig* config = build ? AdConfig::Instance(build->marketPlatform) : nullptr;
    if (!config) return;

    switch (config->adsPlatform) {
        // These two are accepted but start nothing here, and the flag stays false.
        case AdsPlatform::Upsdk:
        case AdsPlatform::Toutiao: break;
        case AdsPlatform::Vivo:
        case AdsPlatform::Oppo:
        case AdsPlatform::Mi: InitPlugin(*config); break;
        case AdsPlatform::NetworkSdk: InitNetwork(*config); break;
        default: throw std::out_of_range("The advert back end " + NameOf(config->adsPlatform) + " is not supported.");
    }
    Log::Debug("m_CurrentAdsPlatform{}", NameOf(config->adsPlatform));
}

void SplashComponent::HideSplash() {
    // The canvas is null when `OnCreate` found none, and hiding then does nothing.
    if (canvas) canvas->SetEnabled(false);
}

void SplashComponent::OnCreate() {
    BrennicFrameworkComponent::OnCreate();
    // Without a layer there is nothing to cover the game with, but the boot still goes on to its end.
    canvas = Self().TryGet<Canvas>();
    if (!canvas) return Log::Error("The splash has no canvas.");
    canvas->SetEnabled(true);
}

}  // namespace fc::framework
