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

float HeightOfWeek(int killNum, int weekAlive, int firstWeekBlood) {
    if (weekAlive == 1) return kFirstWeekHeight;
    if (firstWeekBlood <= 0) return kEmptyWeekHeight;
    const float height = static_cast<float>(killNum) / static_cast<float>(firstWeekBlood) * kLaterWeekHeight;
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
    if (weekAlive == 1 && killNum <= 0) return LogInfo("怪兽吃斋");

    killsPerTick = std::max(killNum / kTicksPerWeek, 1);
    topValue = HeightOfWeek(killNum, weekAlive, firstWeekBlood);
    ticking = Every(1, [this] { VauleUpdate(); });
}

void HistogramRect::VauleUpdate() {
    if (TimeController::isStop || !ObjD) return;
    if (TimeController::instance->Date() != orgDate) return ticking.Cancel();

    const bool isFull = topValue - Self().Size().y <= kHeightTolerance;
    const bool goesOn = ObjD->ArributesUpdate(isFull ? 0 : killsPerTick, weekLive);
    if (goesOn && !isFull) Self().sizeDelta.y += topValue / kTicksPerWeek;
}

}  // namespace fc
