/*
 * Sends advert commands to the phone's plugin by method name and turns its JSON replies into C++
 * callbacks. Init makes the receiver, whose manager carries the calls; without a receiver, Call
 * drops the command. Replies enter through OnNativeMessage, are parsed in OnJavaCallback and end
 * in the slot of BrennicAdsCallback that SlotFor finds.
 */
#include "framework/ads/ads_plugin.h"

#include <nlohmann/json.hpp>

namespace fc::framework {
namespace {

using Json = nlohmann::json;

// Tests false before the first Init and again once its object is gone, so the Init of a new run
// makes another.
Handle<BrennicAdsReceiver> receiver;

void Call(std::string_view method, const platform::NativeObject::Arguments& arguments = {}) {
    if (receiver) receiver->manager.Call(method, arguments);
}

/// A copy, because the callback may replace itself.
BrennicAdsCallback::Slot SlotFor(const Json& methodName) {
    // The names must match the plugin's exactly. Another name, or a methodName that is not a text,
    // gets an empty slot, which the caller must test.
    if (methodName == "RewardVerifyComplete") return BrennicAdsCallback::rewardVerifyCompleteCallback;
    if (methodName == "InterstitialShow") return BrennicAdsCallback::interstitialShowCallback;
    if (methodName == "RewardVideoError") return BrennicAdsCallback::rewardVideoErrorCallback;
    if (methodName == "RewardVideoFailed") return BrennicAdsCallback::rewardVideoFailedCallback;
    return {};
}

std::optional<std::string> AsText(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

}  // namespace

void BrennicAdsSDK::Init(AdsPlatform platform, const std::string& appId) {
    // A repeated Init keeps the one receiver but still sends the command again.
    if (!receiver) {
        receiver = Object::Create(std::string(platform::kAdReceiverObject)).Add<BrennicAdsReceiver>();
        receiver->Self().KeepAcrossScenes();
    }
    Call("init", {NameOf(platform), appId});
}

void BrennicAdsSDK::ShowSplashAd(const std::string& splashId, const std::string& title, const std::string& description,
                                 Orientation orientation) {
    Call("showSplashAd", {splashId, title, description, static_cast<int>(orientation)});
}

void BrennicAdsSDK::ShowRewardAd(const std::string& placementId) {
    Call("showRewardAd", {placementId});
    // Placements are build settings, which stay out of the log.
    if (receiver) LogInfo("s_BrennicAdsManager ShowRewardAd");
}

void BrennicAdsSDK::ShowInterstitialAd(const std::string& placementId) {
    Call("showInterstitialAd", {placementId});
    if (receiver) LogInfo("s_BrennicAdsManager ShowInterstitialAd");
}

void BrennicAdsSDK::ShowBanner(const std::string& placementId, int width, int height, BannerLayout layout) {
    Call("showBannerAd", {placementId, width, height, static_cast<int>(layout)});
}

void BrennicAdsSDK::HideBanner() { Call("hideBannerAd"); }

void BrennicAdsSDK::ShowFullScreenVideo(const std::string& placementId, Orientation orientation) {
    Call("showFullScreenVideo", {placementId, static_cast<int>(orientation)});
}

void BrennicAdsReceiver::OnJavaCallback(const std::string& message) {
    LogInfo("{}", message);
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
    // at the warning below.
    const Json reply = Json::parse(message, nullptr, false);
    if (!reply.is_object()) return LogWarning("The ad plugin's reply is not a JSON object.");
    const auto methodName = reply.find("methodName");
    if (methodName == reply.end()) return;
    LogInfo("{}", AsText(*methodName).value_or(""));

    const auto parameters = reply.find("paramList");
    if (parameters == reply.end()) return;
    if (!parameters->is_array()) return LogInfo("没有参数");
    LogInfo("参数数量{}", parameters->size());

    const BrennicAdsCallback::Slot callback = SlotFor(*methodName);
    // A paramList of [7] still runs the callback, with nullopt because 7 is not a text, while []
    // runs nothing.
    if (callback && !parameters->empty()) callback(AsText(parameters->front()));
}

void BrennicAdsReceiver::OnNativeMessage(std::string_view method, const std::string& message) {
    if (method == platform::kAdReceiverMethod) OnJavaCallback(message);
}

}  // namespace fc::framework
