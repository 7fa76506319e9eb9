/*
 * Runs a battle as a once-a-second coroutine and draws its course as a bar chart. BattleLoop
 * compares the shared tally's damage with the zone's population until the zone is beaten or there
 * is nothing left to fight with or against, while OnFrame adds the bars and refreshes the damage
 * text. Reset has to come before the next Fight: a tally still marked as a success would end the
 * new loop at once, as a victory.
 */
#include "prototype/windows/making/damage_panel.h"

#include "engine/widgets/text.h"
#include "prototype/core/camera_controller.h"
#include "prototype/core/debug_helper.h"
#include "prototype/game/human_zone_manager.h"
#include "prototype/game/time_ctrl.h"
#include "prototype/windows/world_map.h"

namespace fc::prototype {
namespace {

constexpr char kChart[] = "ScrollView";
constexpr char kBars[] = "ScrollView/Viewport/Content";
constexpr float kBarPitch = 50;
constexpr Vec2 kBarOrigin{45, -178};

bool IsDead(const Handle<Monster>& monster) { return !monster || monster->hp <= 0; }

void LogHitPoints(const Monster& monster) {
    // The floor of 1 keeps the logarithm defined and never negative, even when the three values
    // sum to zero or less. With 1000 hit points and a sum of 100, the logged figure is 100 - 4.6 =
    // 95.4 before ToInt.
    const double defences = std::max(1.0, static_cast<double>(monster.def) + monster.iq + monster.spd);
    DebugHelper::Log("monster hp is: {}   the tempHarm is: {}", monster.hp,
                     ToInt(monster.hp / 10 - std::log(defences)));
}

void PutOutTargetMarker() {
    const auto camera = CameraControllerEx::Instance();
    if (camera && camera->theSelectedBtn) camera->theSelectedBtn->Get<MapItem>().StopEffect();
}

}  // namespace

void DamagePanel::Reset() {
    Find(kBars).DestroyChildren();
    ResetScrollViewPos();
    Find<Text>("textLiveTime").Set("存活时间");
    Find<Text>("textDamgeNum").Set("破坏数量");
    tally = {};
}

const std::string& DamagePanel::GetLiveTime() const { return Find<Text>("textLiveTime").Value(); }

void DamagePanel::Fight(std::string target, Action whenOver) {
    battle = StartRoutine(BattleLoop(std::move(target), std::move(whenOver)));
}

Routine DamagePanel::BattleLoop(std::string target, Action whenOver) {
    const auto monster = MonsterManager::Instance().Newest();
    const auto zone = HumanZoneManager::Instance().FindTarget(target);
    while (!tally.isSuccess) {
        // The wait comes before the tests, so even a battle against an unknown zone lasts a
        // second. Monster and zone are tested before they are read, on each pass, because the
        // monster can die or vanish during the wait.
        co_await WaitSeconds(1);
        if (!zone || IsDead(monster)) break;
        LogHitPoints(*monster);
        DebugHelper::Log("当前入侵地区剩余人口：{}", SaturatingSubtract(zone->population, tally.damgeNum));
        // Equality is enough: 500 destroyed out of 500 wins.
        tally.isSuccess = tally.damgeNum >= zone->population;
    }

    if (tally.isSuccess) {
        DebugHelper::LogError("入侵成功！！！");
        HumanZoneManager::Instance().UnlockNext();
    } else {
        PutOutTargetMarker();
    }
    // Runs for both outcomes, and only after isSuccess is settled, so the callee can read the
    // result from Tally.
    whenOver();
}

void DamagePanel::OnFrame() {
    const auto monster = MonsterManager::Instance().Newest();
    if (!battle.IsRunning() || IsDead(monster)) return;
    const int week = TimeCtrl::Instance().weekNum;
    // The exchange stores the new week in the same step, so a week gives one bar and not one per
    // frame. Several weeks passing between two frames still give a single bar.
    if (std::exchange(preWeekNum, week) != week) AddBar(*monster);
    Find<Text>("textDamgeNum").Set(fmt::format("破坏{}", tally.damgeNum));
}

void DamagePanel::AddBar(Monster& monster) {
    // The count goes up first, so the first bar has x = 50 and stands at 45 + 50 = 95, in a
    // content 100 wide. The third has x = 150, stands at 195, and widens the content to 200.
    const float x = kBarPitch * static_cast<float>(++tally.histogramCount);
    Find<Text>("textLiveTime").Set(fmt::format("{}周", tally.histogramCount));

    Object& bar = ResourcesManager::Instantiate("UI/Prefebs/Others/imgHistogram", Find(kBars));
    bar.anchoredPosition = kBarOrigin + Vec2(x, 0);
    bar.Get<Histogram>().HistogramUpdate(monster, tally);
    Find(kBars).sizeDelta = {x + kBarPitch, 0};
    MoveScrollView();
}

// The newest bar stays in one place while the older ones slide out to the left.
void DamagePanel::MoveScrollView() {
    // Position and slid must change together, since slid is all that the reset has to find the way
    // back.
    Find(kChart).anchoredPosition.x -= kBarPitch;
    slid += kBarPitch;
}

// After three bars this moves the chart back by 150. The exchange zeroes slid, so a second reset
// in a row moves nothing.
void DamagePanel::ResetScrollViewPos() { Find(kChart).anchoredPosition.x += std::exchange(slid, 0); }

}  // namespace fc::prototype
