#include "framework/ads/reward_video_agent.h"

#include <utility>

#include "engine/base/log.h"
#include "framework/ads/ad_config.h"
#include "platform/phone/phone.h"

namespace fc::framework {
namespace {

using platform::AdNetwork;

std::optional<std::string> requestedPlacement;
bool willShowAd = false;

AdNetwork& Network() { return platform::Phone::Current().Network(); }

std::string Placement() {
    return requestedPlacement.value_or(platform::BuildSettings::GetString("AdNetwork.DefaultPlacementId"));
}

/// The options of each network behind the SDK, by its number.
AdNetwork::Map PlacementSettings() {
    AdNetwork::Map settings = {
        {"13", R"({"orientation":1,"isSoundEnable":true,"isBackButtonImmediatelyEnable":false})"},
        {"14", R"({"enableConfirmationDialog":false,"enableResultsDialog":false})"},
        {"15", R"({"requirePermission":true,"orientation":1,"supportDeepLink":true,)"
               R"("rewardName":"金币","rewardCount":1})"},
    };
    for (const char* network : {"2", "3", "4", "5", "6", "7", "9", "10", "11", "12"}) settings[network] = "{}";
    return settings;
}

class Listener : public AdNetwork::VideoListener {
    void OnLoaded(const std::string&) override {
        mayRetry = true;
        if (willShowAd) RewardVideoAgent::ShowVideo();
    }

    void OnLoadFailed(const std::string&, const std::string& code, const std::string& message) override {
        LogInfo("Rewarded video failed to load: {} {}", code, message);
        if (!std::exchange(mayRetry, false)) return;
        // A preload must stay a preload: a video that nobody asked for would pay the last callback again.
        const AdConfig* config = AdConfig::Instance();
        RewardVideoAgent::LoadVideo(config ? config->rewardVideoId : Placement(), willShowAd);
    }

    void OnPlayEvent(const std::string&, std::string_view event) override { LogInfo("Rewarded video {}", event); }

    void OnReward(const std::string&) override {
        // A copy, because the callback may ask for another video and so replace itself.
        if (const Action reward = RewardVideoAgent::rewardCallBack) reward();
    }

    void OnClosed(const std::string& placement, bool isRewarded) override {
        LogInfo("Rewarded video closed, rewarded: {}", isRewarded);
        RewardVideoAgent::LoadVideo(placement, /*showWhenLoaded=*/false);
    }

    bool mayRetry = true;
};

/// It lives as long as the process, because a network may keep it from one run of the game to the next.
Listener listener;
/// The network of this run has the listener and the placement settings.
bool isSetUp = false;

}  // namespace

void RewardVideoAgent::LoadVideo(const std::string& placementId, bool showWhenLoaded) {
    requestedPlacement = placementId;
    if (!std::exchange(isSetUp, true)) {
        // The placement is a build setting, which stays out of the log.
        LogInfo("Rewarded video placement set up");
        Network().SetVideoListener(listener);
        Network().SetPlacementSettings(placementId, PlacementSettings());
    }
    Network().LoadVideo(placementId, {{"age", "22"}, {"sex", "lady"}, {"rv", "1"}});
    willShowAd = showWhenLoaded;
}

bool RewardVideoAgent::IsReady() {
    const bool isReady = Network().IsVideoReady(Placement());
    LogInfo("Rewarded video ready: {}", isReady);
    return isReady;
}

void RewardVideoAgent::ShowVideo() {
    LogInfo("Rewarded video show");
    Network().ShowVideo(Placement());
}

void RewardVideoAgent::CleanAd() { LogInfo("Rewarded video clean"); }

void RewardVideoAgent::Reset() {
    requestedPlacement.reset();
    willShowAd = false;
    rewardCallBack = {};
    listener = {};
    isSetUp = false;
}

}  // namespace fc::framework
