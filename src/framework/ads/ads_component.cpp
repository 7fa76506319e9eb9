/*
 * Routes advert requests to the configured back end and reports success through one kind of
 * completion. Completion wraps the caller's callback, and the result is put in a slot of the
 * plugin or the reward video agent before the advert is requested. The settings are copied on the
 * first frame; until then config holds its defaults, whose platform, Upsdk, shows nothing here.
 */
#include "framework/ads/ads_component.h"

#include "engine/engine.h"
#include "engine/time/clock.h"
#include "framework/ads/ads_plugin.h"
#include "framework/ads/reward_video_agent.h"
#include "framework/splash_component.h"

namespace fc::framework {
namespace {

constexpr int kBannerHeight = 100;
constexpr float kBannerDelay = 5;

BrennicAdsCallback::Slot IgnoringParameter(Action action) {
    return [action = std::move(action)](const std::optional<std::string>&) { action(); };
}

}  // namespace

void AdsComponent::ShowRewardVideo(const Tracked& owner, Callback callback) {
    const Action complete = Completion(owner, std::move(callback));
    switch (config.adsPlatform) {
        case AdsPlatform::Upsdk: return;
        case AdsPlatform::Vivo: return PlayInterstitial(complete);
        case AdsPlatform::NetworkSdk:
            // Set before the show or the load, because the agent's listener pays whatever is here
            // when the reward arrives.
            RewardVideoAgent::rewardCallBack = complete;
            if (RewardVideoAgent::IsReady()) return RewardVideoAgent::ShowVideo();
            return RewardVideoAgent::LoadVideo(config.rewardVideoId, /*showWhenLoaded=*/true);
        case AdsPlatform::Oppo:
        case AdsPlatform::Mi:
            // A rewarded video that reports an error falls back to an interstitial with the same
            // completion. The rewarded request itself is shared with the default case.
            BrennicAdsCallback::rewardVideoErrorCallback =
                IgnoringParameter(WhileAlive([this, complete] { PlayInterstitial(complete); }));
            [[fallthrough]];
        default:
            BrennicAdsCallback::rewardVerifyCompleteCallback = IgnoringParameter(complete);
            BrennicAdsSDK::ShowRewardAd(config.rewardVideoId);
    }
}

void AdsComponent::ShowInterstitial(const Tracked& owner, Callback callback) {
    PlayInterstitial(Completion(owner, std::move(callback)));
}

void AdsComponent::ShowBanner(BannerLayout layout) const {
    if (ShowsPlainAdverts()) BrennicAdsSDK::ShowBanner(config.bannerId, ToInt(Screen::Width()), kBannerHeight, layout);
}

void AdsComponent::HideBanner() const {
    if (config.adsPlatform != AdsPlatform::Upsdk) BrennicAdsSDK::HideBanner();
}

void AdsComponent::RemoveAds() {
    isRemoveAds = true;
    HideBanner();
}

void AdsComponent::OnFirstFrame() {
    if (const AdConfig* loaded = AdConfig::Instance()) config = *loaded;
}

void AdsComponent::OnFrame() { timeSinceLastSawAd += Time::UnscaledDelta(); }

Action AdsComponent::Completion(const Tracked& owner, Callback callback) {
    // Two lifetimes are guarded apart: the component's for the timer, the owner's for notify. The
    // timer restarts even when the owner is gone.
    return WhileAlive([this, notify = owner.WhileAlive(std::move(callback))]() mutable {
        timeSinceLastSawAd = 0;
        notify(true);
    });
}

void AdsComponent::PlayInterstitial(const Action& complete) const {
    if (!ShowsPlainAdverts()) return;
    BrennicAdsCallback::interstitialShowCallback = IgnoringParameter(complete);
    BrennicAdsSDK::ShowInterstitialAd(config.interstitialId);
}

Routine AdsComponent::ShowBannerWhenReady(BannerLayout layout) {
    while (!SplashComponent::adInitSuccess) co_await NextFrame();
    // The delay counts from the frame that sees the back end ready, not from the call.
    co_await WaitSeconds(kBannerDelay);
    ShowBanner(layout);
}

}  // namespace fc::framework
