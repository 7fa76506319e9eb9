/*
 * Draws one week of an incursion as a growing bar and drives the fight with it. Init fixes the
 * week's kills and the bar's final height; after that, a tick each second passes a share of the
 * kills to the card and lets the bar grow. The ticks pause with the clock and end when the game's
 * date moves on.
 */
#include "screens/main/incursion/histogram_rect.h"

#include "engine/base/log.h"
#include "game/clock/time_controller.h"
#include "screens/main/incursion/damage_plane.h"

namespace fc {
namespace {

constexpr Vec2 kStartSize{30, 15};
constexpr float kFirstWeekHeight = 150;
/// The height of a later week that kills as many as the first.
constexpr float kLaterWeekHeight = 135;
constexpr float kEmptyWeekHeight = 16;
constexpr float kHeightTolerance = 0.01f;
constexpr int kTicksPerWeek = 20;

float HeightOfWeek(int weekAlive, float rate) {
    if (weekAlive == 1) return kFirstWeekHeight;
    // Half the kills of the first week give 67.5. A week without kills still gets a bar 16 high,
    // just above the starting height.
    const float height = rate * kLaterWeekHeight;
    return height > kHeightTolerance ? height : kEmptyWeekHeight;
}

}  // namespace

void HistogramRect::Init(int killNum, int weekAlive, int firstWeekBlood, Object& card) {
    ObjD = card.Get<DamagePlane>();
    orgDate = TimeController::instance->Date();
    weekLive = weekAlive;
    Self().SetSize(kStartSize);
    // The monster's skills have taken effect since the card was filled.
    ObjD->UpdateMonsterText();
    // No ticks are started for a first week without kills, so this bar drives nothing.
    if (weekAlive == 1 && killNum <= 0) return LogInfo("怪兽吃斋");

    if (weekAlive != 1) LogInfo("--- firstTopNm ---{}", firstWeekBlood);
    const float rate = firstWeekBlood > 0 ? static_cast<float>(killNum) / static_cast<float>(firstWeekBlood) : 0;
    topNum = killNum;
    topValue = HeightOfWeek(weekAlive, rate);
    LogInfo("killNum : {}  rate : {}  topValue : {}  weekNum : {}", killNum, rate, topValue, weekAlive);
    ticking = Every(1, [this] { VauleUpdate(); });
}

void HistogramRect::VauleUpdate() {
    if (!ObjD) return;
    if (TimeController::isStop) return LogInfo("kanzli kanzheli 123");
    if (TimeController::instance->Date() != orgDate) {
        LogInfo("过了一周");
        return ticking.Cancel();
    }

    LogInfo("---- VauleUpdate ----{}", weekLive);
    // A bar bound for 150 starts at 15 and gains 7.5 a tick, so it is full after 18 ticks.
    const bool isFull = topValue - Self().Size().y <= kHeightTolerance;
    // Whole division drops the rest, so 50 kills give 2 a tick; 7 would give 0 and are raised to
    // 1.
    const int kills = isFull ? 0 : std::max(topNum / kTicksPerWeek, 1);
    // The card gets its tick even when the bar is full, now with no kills, so the monster goes on
    // wearing down until the week ends.
    if (!ObjD->ArributesUpdate(kills, weekLive) || isFull) return;
    LogInfo("每秒 : {}", kills);
    Self().sizeDelta.y += topValue / kTicksPerWeek;
}

}  // namespace fc
