/*
 * Fills the result window from one monster's record, then acts on the player's confirm. InitInfo
 * looks up the zone's progress and settles hasZoneFallen first, because the choice of panel, the
 * monster's verdict, the zone's flag and later the research roll in Confirm all read it. OnEnable
 * stops the clock and Confirm starts it again. The tally in tarBeAtked is kept from one showing to
 * the next and decides when a secret is certain.
 */
#include "screens/main/incursion/incursion_done_win.h"

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/field/monstereak.h"
#include "game/game_controller.h"
#include "game/ports/tutorial.h"
#include "game/rules/incursion_formulas.h"
#include "game/sound/audio_controller.h"
#include "screens/main/hud/bottom_win.h"
#include "screens/main/plan/tar_map.h"
#include "screens/main/tutorial/guide_lines.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr float kFanfareVolume = 0.6f;
/// A win with no more kills than this share of the zone's people was luck.
constexpr int kLuckyWinPercent = 10;

/// Past this progress a zone has no secrets worth learning.
constexpr int kLastSpyingProgress = 98;
/// From this progress on, or after more incursions than this, one more secret is learnt for certain.
constexpr int kCertainSecretProgress = 60;
constexpr int kCertainSecretIncursions = 7;
constexpr int kRunningChance = 0;
constexpr int kCertainChance = 100;

std::string TellWin(const Monstereak& monster) {
    const int64_t population = ConfigController::GetTarZonePopStartByTarkingdomName(monster.tar);
    // Multiplying both sides keeps the share in whole numbers, and the 64-bit operands give the
    // products room. With 5,000 people, 500 kills still count as luck, since 500 * 100 equals
    // 5,000 * 10; 501 do not.
    const bool wasLucky = int64_t{monster.curTotalBlood} * 100 <= population * kLuckyWinPercent;
    return ConfigController::GetMonsWinDesc(monster.name, wasLucky ? DeathAndWinType::LuckyWin : DeathAndWinType::None);
}

void OfferNewCycle() {
    Ui().ShowTips(Tr("恭喜大魔神！您已消灭当前所有的地区，要开启新的周目吗？新的周目中，所有地区的防御都将提升"), true,
                  GameController::NewGamePlus, {});
}

}  // namespace

void IncursionDoneWin::OnCreate() {
    WhenClicked("btnConfirm", [this] { Confirm(); });
}

// Confirm clears this flag, so every way of closing the window has to go through it.
void IncursionDoneWin::OnEnable() { TimeController::isStop = true; }

// Call it once for each result: up to a progress of 98 the roll for intelligence adds one to the
// zone's tally, so a second call would count the same incursion twice.
void IncursionDoneWin::InitInfo(const Monstereak& monster) {
    const int progress = ConfigController::GetTarZoneUnlockedProcessByTarkingdomName(monster.tar);
    hasZoneFallen = progress == kFullyDestroyed;
    Find("successPanel").SetActive(hasZoneFallen);
    Find("normalPanel").SetActive(!hasZoneFallen);
    ShowMonster(monster);
    ShowZone(monster.tar, progress);
    Find<Text>("Rewards/Coin/textReCoin").Set(monster.result.coin);
    ShowReward("Prestige", monster.result.prestige);
    ShowReward("PowerPoint", monster.result.ratioPoints);
    Find("Zone/zoneInfoTip").SetActive(RollForIntelligence(monster.tar, progress));
    AudioController::PlayUISoundEffect(hasZoneFallen ? AudioSound::UI_IncursionDone_P : AudioSound::UI_IncursionDone_N,
                                       kFanfareVolume);
}

// Overwrites the points that InitInfo took from the result; the monster's own record stays as it
// was.
void IncursionDoneWin::SetAndShowTextRePowerPoin(int points) { ShowReward("PowerPoint", points); }

void IncursionDoneWin::ShowMonster(const Monstereak& monster) const {
    const Object& panel = Find(hasZoneFallen ? "successPanel" : "normalPanel");
    panel.Find<Image>("imgSprite").sprite = monster.mhsprite;
    panel.Find<Text>("monsName").Set(monster.name);
    panel.Find<Text>("birth").Set(monster.birth);
    if (!hasZoneFallen) panel.Find<Text>("death").Set(monster.death);
    panel.Find<Text>("deadReason")
        .Set(hasZoneFallen ? TellWin(monster) : ConfigController::GetMonsDeathDesc("", DeathAndWinType::None));
    Find<Text>("Deeds/Time/textTime").Set(std::to_string(monster.weekAlive) + Tr("周"));
    Find<Text>("Deeds/Damage/textDamage").Set(monster.curTotalBlood);
}

void IncursionDoneWin::ShowZone(const std::string& tar, int progress) const {
    Find<Image>("Zone/Landmark").sprite = ZonePicture(tar);
    Find("Zone/Landmark/dflag").SetActive(hasZoneFallen);
    Find<Text>("Zone/textTar").Set(ConfigController::GetTarZoneNameByTarkingdomName(tar) + Tr("破坏进度"));
    Find<Text>("Zone/textUnPro").Set(std::to_string(progress) + "%");
    // The slider gets a fraction. The cast comes before the division because whole numbers would
    // give 0 for any progress short of kFullyDestroyed.
    Find<Slider>("Zone/Progress").SetValue(static_cast<float>(progress) / kFullyDestroyed);
}

// The name is used twice: "Prestige" leads to Rewards/Prestige and to textRePrestige inside it, so
// the layout has to name both alike.
void IncursionDoneWin::ShowReward(const std::string& name, int amount) const {
    Object& reward = Find("Rewards/" + name);
    reward.SetActive(amount > 0);
    reward.Find<Text>("textRe" + name).Set(amount);
}

bool IncursionDoneWin::RollForIntelligence(const std::string& tar, int progress) {
    if (progress > kLastSpyingProgress) return false;
    // Counted before the test, so below a progress of 60 the eighth incursion is the first to be
    // certain (8 > 7). Zones past kLastSpyingProgress have already returned and are not counted.
    const int incursions = ++tarBeAtked[tar];
    const bool wasLucky = GameController::instance->RandomUnlockDefMracesOrWeakness(tar, kRunningChance);
    const bool isCertain = progress >= kCertainSecretProgress || incursions > kCertainSecretIncursions;
    // The unlocking call comes before wasLucky on purpose: with the two swapped, a lucky first
    // roll would skip the certain one. As it stands, one incursion can unlock two secrets.
    return (isCertain && GameController::instance->RandomUnlockDefMracesOrWeakness(tar, kCertainChance)) || wasLucky;
}

void IncursionDoneWin::Confirm() const {
    LogInfo("确定");
    // The clock sets the staff back to work.
    TimeController::isStop = false;
    Self().Hide();
    Ui().UpdateEventText("");
    if (!Ui().Hud().HasCards()) {
        LogInfo("回来");
        Ui().CreateObjSetBack();
    }

    // Only the zone whose id is kZoneCount is looked at. Once its people are gone, the research
    // rolls are skipped and the new cycle is offered instead.
    const bool isWorldConquered =
        ConfigController::GetTarZonePopulationByTarkingdomId(ConfigController::kZoneCount) <= 0;
    if (Tutorial::IsAccomplished() && !isWorldConquered) {
        GameController::instance->GetRandomMsp();
        GameController::instance->GetRandomMrace(hasZoneFallen);
    }
    if (Tutorial::State() == GuidState::Incursion) {
        Tutorial::ShowLine(guide_line::kIncursionOver);
        // Moving the state on keeps the line from being shown again at the next confirm.
        Tutorial::SetTheGuidState(GuidState::AfterIncursion);
    }
    if (isWorldConquered) OfferNewCycle();
}

}  // namespace fc
