/*
 * Passes rewarded-video requests to the adapter given to `Init`, and copes with there being none.
 * Showing a video that is not ready starts a load whose result leads back to `ShowIfReady`.
 */
#include "framework_package/core/ads_component.h"

#include "engine/base/log.h"

namespace fc::package {

void AdsComponent::LoadRewardVideo(const std::string& placeId, RewardVideoLoadEvent event) {
    if (adsPlatform) return adsPlatform->LoadRewardedVideoAd(placeId, std::move(event), nullptr);
    if (event.loadResult) event.loadResult(placeId, false);
}

bool AdsComponent::IsRewardVideoReady(const std::string& placeId) const {
    return adsPlatform && adsPlatform->IsRewardVideoReady(placeId);
}

void AdsComponent::ShowRewardVideo(const std::string& placeId, std::shared_ptr<RewardVideoPlayEvent> event) {
    if (ShowIfReady(placeId, event)) return;
    LogInfo("广告没有准备好，开始加载");
    // A failed load shows nothing, and a video still not ready after a successful one is not
    // loaded again. `WhileAlive` guards the captured `this`, since the answer may come late.
    const auto show = [this, event](const std::string& loadedPlace, bool succeeded) {
        if (succeeded) ShowIfReady(loadedPlace, event);
    };
    LoadRewardVideo(placeId, {WhileAlive(show)});
}

bool AdsComponent::ShowIfReady(const std::string& placeId, std::shared_ptr<RewardVideoPlayEvent> event) {
    if (!IsRewardVideoReady(placeId)) return false;
    adsPlatform->ShowRewardedVideoAd(placeId, std::move(event), nullptr);
    return true;
}

}  // namespace fc::package
