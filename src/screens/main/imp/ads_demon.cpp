/*
 * Flies the imp in, counts down its stay of 15 seconds and flies it out again. A tap rolls a
 * reward and opens the panel, which reads the reward back from the imp and may call on it to play
 * the advert. The flight, the pulse and the countdown have a handle each, so that an earlier run
 * can be ended before a new one starts.
 */
#include "screens/main/imp/ads_demon.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/ads/ads_component.h"
#include "framework/brennic_game.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "screens/main/imp/ads_panel.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

constexpr Vec2 kRestAt{828, -75};
constexpr Vec2 kOfferAt{395, -75};
constexpr float kFlightSeconds = 0.5f;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.8f;
constexpr int kStaySeconds = 15;

int RollReward(ImpKind kind) {
    // Stands in the order of ImpKind, which counts from 1: Diamond is 2, so index 1 gives {5, 10}.
    // Range leaves out its upper end, and the 1 added below makes 10 possible.
    constexpr std::pair<int, int> kRanges[] = {{1000, 2000}, {5, 10}, {20, 50}};
    const auto [least, most] = kRanges[static_cast<int>(kind) - 1];
    return Random::Range(least, most + 1);
}

}  // namespace

void AdsDemon::Init(ImpKind kind) {
    adIdx = kind;
    Self().anchoredPosition = kRestAt;
    WhenClicked(Get<Button>(), [this] { Offer(); });
}

void AdsDemon::ShowDemon() {
    if (Making::isCollection) return;
    // An old countdown left running would send the imp away during its new stay.
    ttc.Stop();
    Find<Text>("Count/textTimecount").Set(kStaySeconds);
    flight.Kill();
    flight = Animate().AnchoredMove(Self(), kOfferAt, kFlightSeconds).OnComplete([this] { StartTimeCount(); });

    demonScale.Kill();
    Self().scale = Vec2(1);
    demonScale = Animate().Scale(Self(), kPulseScale, kPulseSeconds).SetLoops(kForever, Loop::Yoyo);
}

void AdsDemon::HideDemon() {
    flight.Kill();
    flight = Animate().AnchoredMove(Self(), kRestAt, kFlightSeconds);
    demonScale.Kill();
}

void AdsDemon::StartTimeCount() {
    ttc.Stop();
    ttc = StartRoutine(TimeCount());
}

Routine AdsDemon::TimeCount() {
    // The count drops before it is written, so the 15 set by ShowDemon turns to 14 as soon as the
    // countdown starts, and 0 stands for a second before the imp leaves.
    for (int left = kStaySeconds; left > 0;) {
        // Game time runs on during a leader pick, but the player cannot reach the imp.
        if (!Ui().IsOpen(WindowType::SkillTimeWindow)) --left;
        Find<Text>("Count/textTimecount").Set(left);
        co_await WaitSeconds(1);
    }
    HideDemon();
}

void AdsDemon::Offer() {
    LogInfo("广告小恶魔： {}", static_cast<int>(adIdx));
    // Rolled before the panel opens, because InitAdsPanel reads it.
    reward = RollReward(adIdx);
    if (const auto panel = Ui().OpenWindow(WindowType::AdsPanel)) panel->Get<AdsPanel>().InitAdsPanel(*this);
}

void AdsDemon::ShowAds() {
    framework::BrennicGame::Ads->ShowRewardVideo(*this, [this](bool isWatched) {
        // An advert that was not watched pays nothing and leaves the imp to its countdown.
        if (!isWatched) return;
        Pay();
        HideDemon();
    });
}

void AdsDemon::Pay() const {
    switch (adIdx) {
        case ImpKind::Coin: return GameController::AddCoin(reward);
        case ImpKind::Diamond: return GameController::AddDiamond(reward);
        case ImpKind::Prestige: return GameController::AddPrestige(reward);
    }
}

}  // namespace fc
