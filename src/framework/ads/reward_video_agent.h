/// Drives the rewarded video of the advertising network's SDK, and keeps the next one loaded.
#pragma once

#include <string>

#include "engine/base/handle.h"

namespace fc::framework {

class RewardVideoAgent {
public:
    /// A failed load is tried once more.
    static void LoadVideo(const std::string& placementId, bool showWhenLoaded);
    static bool IsReady();
    static void ShowVideo();
    static void CleanAd();
    /// Forgets the last run's placement and callback, and hands the listener to the network of this run anew.
    static void Reset();

    static inline Action rewardCallBack;
};

}  // namespace fc::framework
