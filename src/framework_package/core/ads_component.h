/// Rewarded videos, through the adapter of an advertising platform that the host supplies.
#pragma once

#include "framework_package/core/registries.h"

namespace fc::package {

struct RewardVideoLoadEvent {
    /// The adapter calls it when a load ends.
    std::function<void(const std::string& placeId, bool succeeded)> loadResult;
};

/// The host and its adapter agree on what their subclasses of these two carry.
struct RewardVideoPlayEvent {
    virtual ~RewardVideoPlayEvent() = default;
};
struct Param {
    virtual ~Param() = default;
};

class IAdsPlatform {
public:
    virtual ~IAdsPlatform() = default;
    virtual void LoadRewardedVideoAd(const std::string& placeId, RewardVideoLoadEvent event, const Param* param) = 0;
    virtual void ShowRewardedVideoAd(const std::string& placeId, std::shared_ptr<RewardVideoPlayEvent> event,
                                     const Param* param) = 0;
    virtual bool IsRewardVideoReady(const std::string& placeId) = 0;
};

/// The application's identifiers at the advertising network.
struct AdsConfig {
    std::string appId;
    std::string appKey;
    std::string video;
    std::string interstitial;
    std::string banner;
};

class AdsComponent : public BrennicFrameworkComponent {
public:
    void Init(std::shared_ptr<IAdsPlatform> adapter) { adsPlatform = std::move(adapter); }

    /// With no adapter the load fails.
    void LoadRewardVideo(const std::string& placeId, RewardVideoLoadEvent event);
    bool IsRewardVideoReady(const std::string& placeId) const;
    /// A video that is not ready is loaded once, and shown if it is ready then.
    void ShowRewardVideo(const std::string& placeId, std::shared_ptr<RewardVideoPlayEvent> event);

private:
    bool ShowIfReady(const std::string& placeId, std::shared_ptr<RewardVideoPlayEvent> event);

    std::shared_ptr<IAdsPlatform> adsPlatform;
};

}  // namespace fc::package
