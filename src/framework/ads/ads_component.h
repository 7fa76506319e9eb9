/// The game's one door to adverts, whichever back end the build has:
///
///     BrennicGame::Ads->ShowRewardVideo(*this, [this](bool) { Pay(); });
///
/// A callback only ever gets true: an advert that fails or is abandoned calls nothing. Nor is it called once its owner
/// has been destroyed.
#pragma once

#include "framework/ads/ad_config.h"
#include "framework/registry.h"

namespace fc::framework {

class AdsComponent : public BrennicFrameworkComponent {
public:
    using Callback = std::function<void(bool)>;

    void ShowRewardVideo(const Tracked& owner, Callback callback);
    bool IsRewardVideoReady() const { return true; }
    void ShowInterstitial(const Tracked& owner, Callback callback);

    void ShowBanner(BannerLayout layout) const;
    /// Shows the banner a little after the back end has started.
    void StartShowBanner(BannerLayout layout) { StartRoutine(ShowBannerWhenReady(layout)); }
    void HideBanner() const;
    /// Switches banners and interstitials off.
    void RemoveAds();

    /// Unscaled seconds since an advert last completed.
    float TimeSinceLastSawAd() const { return timeSinceLastSawAd; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// What to do when an advert has completed.
    Action Completion(const Tracked& owner, Callback callback);
    void PlayInterstitial(const Action& complete) const;
    Routine ShowBannerWhenReady(BannerLayout layout);
    bool ShowsPlainAdverts() const { return !isRemoveAds && config.adsPlatform != AdsPlatform::Upsdk; }

    AdConfig config;
    float timeSinceLastSawAd = 0;
    bool isRemoveAds = false;
};

}  // namespace fc::framework
