/// Joins the package's advert service to the advertising network of the device.
#pragma once

#include "framework_package/core/ads_component.h"

namespace fc::package {

/// The play event that this adapter understands.
struct RewardEvent : RewardVideoPlayEvent {
    explicit RewardEvent(Action onReward) : onReward(std::move(onReward)) {}

    Action onReward;
};

/// There is one for the whole run, since the network keeps a pointer to its listener.
std::shared_ptr<IAdsPlatform> NetworkAdapter();

}  // namespace fc::package
