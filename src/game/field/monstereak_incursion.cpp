/*
 * Carries an incursion from tick to tick and settles it at the end. `KillInRealTime` writes the
 * zone's losses to the table, and `DoDamageEnd` then decides between going on, reviving and `End`.
 * `End` settles the zone, then the coin, shows the result and destroys the monster. The stored
 * zone is shared between monsters, so it is read afresh through `StoredZone`, while
 * `hasEmptiedZone` tells a monster's own conquest from another's.
 */
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/field/monstereak_controller.h"
#include "game/field/tarkingdom_controller.h"
#include "game/game_controller.h"
#include "game/ports/scene_parts.h"
#include "game/ports/window_screens.h"
#include "game/rec_taked.h"
#include "game/rules/amounts.h"
#include "game/rules/incursion_formulas.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

/// The percentage of its hit points with which a monster reaches the next zone.
constexpr float kLeastHealthAfterMarch = 70;
constexpr float kMostHealthAfterMarch = 85;

constexpr float kLeastCoinPerKill = 7;
constexpr float kMostCoinPerKill = 9;
constexpr int kPrestigePerZone = 500;
constexpr int kRatioPointsPerZone = 2;
constexpr int kScorchedEarthProgress = 80;

TarkingdomInfo StoredZone(const std::string& name) { return ConfigController::GetTarZoneInfoByTarkingdomName(name); }

/// The first zone from `name` on that is not conquered.
std::optional<std::string> FirstStandingZone(std::string name) {
    // Bounded, because a saved table could chain its zones in a ring.
    for (int step = 0; step < ConfigController::GetTarZoneCount(); ++step) {
        const TarkingdomInfo zone = StoredZone(name);
        if (zone.population < 0) break;
        if (!IsConquered(zone)) return name;
        name = zone.nextTar;
    }
    return std::nullopt;
}

// Needs the zone as read after it was settled, since its progress may just have jumped. A true
// lock flag means that the next zone is already open.
void UnlockNextZone(const TarkingdomInfo& zone) {
    if (zone.unlockedProcess < zone.willUnlockedProcess) return;
    LogInfo("-- --{}", zone.willUnlockedProcess);
    if (ConfigController::GetTarZoneLockFlag(zone.nextTar)) return;
    if (ConfigController::SetTarZoneLockFlag(zone.nextTar, true)) {
        GameController::UIController->ShowTarMapTips(zone.nextTar + Tr("已解锁"));
    }
}

bool ScorchesEarth(const Monstereak& monster, const TarkingdomInfo& zone) {
    return IsLordSkill(monster.skill_A, LordSkill::ScorchedEarth) && zone.unlockedProcess >= kScorchedEarthProgress;
}

}  // namespace

void Monstereak::GoToAnotherZone() {
    const std::optional<std::string> next = FirstStandingZone(tar);
    if (!next || *next == tar) return;

    GameUi& ui = *GameController::UIController;
    const std::string news =
        Tr("魔神大人！") + tar + Tr("已被攻破，怪兽") + name + Tr("自行（跋山涉水）前往了下一个入侵地点！");
    ui.ShowTips(news);
    ui.UpdateEventText(news);

    // The march can also heal: with 200 full hit points and a draw of 75 it arrives with 150,
    // whatever it had before.
    fhp = Random::Range(kLeastHealthAfterMarch, kMostHealthAfterMarch) * fmhp / 100;
    tar = *next;
    TarInfo = TarkingdomController::ZoneInfo(tar);
    // Adds to the earlier zones' populations, because `curTotalBlood` runs on across zones and
    // this is its cap.
    popWhenArrive = SaturatingAdd(popWhenArrive, TarInfo.population);
    hasEmptiedZone = false;
    ui.SetAttributesInfo(*this);
    if (const auto card = Card()) card->UpdateMonsterText();
}

void Monstereak::KillInRealTime(int perKillNum) {
    const TarkingdomInfo zone = StoredZone(tar);
    // An empty zone leaves everything as it is, `hasEmptiedZone` too, so the monster that emptied
    // it still counts as its conqueror on a later tick.
    if (zone.population <= 0) return;
    const int kills = std::clamp(perKillNum, 0, zone.population);
    const int survivors = zone.population - kills;

    ConfigController::SetTarZonePopulationAndProcess(tar, survivors,
                                                     DestructionProgress(survivors, zone.populationStart));
    // Puts the real count over the weekly step's advance: with 500 ticked and 300 foreseen,
    // `curTotalBlood` stood at 800, and a first tick of 30 makes it 530.
    curTotalBlood = tickedKills = std::min(SaturatingAdd(tickedKills, kills), popWhenArrive);
    hasEmptiedZone = survivors == 0;
}

bool Monstereak::DoDamageEnd(int perKillNum) {
    if (!isAlive) return true;
    // While the revive plays, only a zone that the monster has emptied itself can end the
    // incursion.
    if (isReborning && !hasEmptiedZone) return false;

    const int population = StoredZone(tar).population;
    // The zone also counts as taken if another tick of this size would finish it. With 90 left and
    // 100 a tick, the incursion ends now and is credited with the whole population.
    const bool takesTheRest = hasEmptiedZone || (population > 0 && perKillNum >= population);
    const bool isTakenByOther = population <= 0 && !hasEmptiedZone;
    if (takesTheRest) {
        LogInfo("一招秒？？？");
        curTotalBlood = popWhenArrive;
    } else if (!isTakenByOther && !IsSpent()) {
        Save();
        return false;
    } else if (!isTakenByOther && hasSkillReborn) {
        // `hasSkillReborn` stays set until `Reborn` spends it. A monster whose zone was taken by
        // another does not get here, so it ends without the offer.
        TimeController::isStop = true;
        GameController::UIController->ShowMskillTips(name + Tr("发动复活技能"), WhileAlive([this] { Reborn(); }));
        return false;
    }
    End();
    return true;
}

bool Monstereak::EndIfStranded() {
    if (!isGo || FirstStandingZone(tar)) return false;
    End();
    return true;
}

void Monstereak::Reborn() {
    if (!std::exchange(hasSkillReborn, false)) return;
    const float revived = fmhp * skillRebornValue / 100;
    LogInfo("-- --monstereak.Fmhp: {} endv: {}", fmhp, revived);
    // The next week's kills start from the first week's number again and not from the latest one.
    killNum = firstWeekBlood;
    if (const auto card = Card()) {
        isReborning = true;
        card->HpChangeTween(fhp, revived, true);
    }
    // At once, so that no save holds a used revive with nothing gained, and no tick finds the monster spent.
    fhp = revived;
    Save();
    LogInfo("发动复活技能");
}

// Leaves `hasSkillReborn` alone, so a revive that the monster has from a skill is still to come.
void Monstereak::Reborn(float percent) {
    LogInfo("饕食天下");
    isAlive = true;
    fhp = fmhp * percent / 100;
}

void Monstereak::GetHurt() {
    if (hp > 0) return;
    hp = 0;
    isAlive = false;
}

void Monstereak::End() {
    LogInfo("默认怪兽死亡{}", fhp);
    // No other monster may end in this frame and take over the result window.
    TimeController::isStop = true;
    isAlive = false;
    death = Tr("卒于") + TimeController::instance->DateText();

    GameController& hub = *GameController::instance;
    const bool isFirst = std::exchange(MonstereakController::isFisrtCreate, false);
    result.ratioPoints += isFirst ? hub.GetRatioPoint(1) : hub.GetRandomRatioPoint();
    SettleZone();
    // Read only after `SettleZone`, which may have emptied it and raised its progress; the coin
    // and the unlocking go by the new values.
    const TarkingdomInfo zone = StoredZone(tar);
    PayCoin(zone);
    result.ratioPoints += hub.GetRandomRatioPoint();

    MonstereakController::SetMostInfo(*this);
    // `DoDamageEnd` may have credited inhabitants that no tick killed, so the two counts are made
    // equal before `Record` is taken.
    tickedKills = curTotalBlood;
    ConfigController::InsertMonsBattleRec(Record());
    UnlockNextZone(zone);
    ShowResult();
    MonstereakController::DestroyMonstereak(*this);
}

void Monstereak::SettleZone() {
    const TarkingdomInfo zone = StoredZone(tar);
    const bool isAtStake = zone.population > 0 || hasEmptiedZone;
    // The zone also falls if fewer are left than the monster has killed in all, earlier zones
    // included: against 500 kills, 400 left fall and 600 hold out.
    if (isAtStake && (hasEmptiedZone || zone.population < curTotalBlood)) {
        TakeZone();
        return;
    }
    // In this case both outcomes are reported, the victory from `TakeZone` and then the death.
    if (isAtStake && ScorchesEarth(*this, zone)) TakeZone();
    Report(Tr("死亡"));
}

void Monstereak::TakeZone() {
    ConfigController::SetTarZonePopulationAndProcess(tar, 0, kFullyDestroyed);
    Report(Tr("入侵胜利") + tar);
    result.hasZoneFallen = true;
    result.prestige = RaiseByPercent(kPrestigePerZone, skillReword_P);
    GameController::AddPrestige(result.prestige);
    result.ratioPoints += GameController::GetRatioPoint(kRatioPointsPerZone);
}

void Monstereak::PayCoin(const TarkingdomInfo& zone) {
    reRandom = Random::Range(kLeastCoinPerKill, kMostCoinPerKill);
    const bool isDoubled = IsLordSkill(skill_B, LordSkill::HeavyLevies);
    result.coin = ScorchesEarth(*this, zone) ? 0 : IncursionCoin(curTotalBlood, reRandom, skillReword_C, isDoubled);
    GameController::AddCoin(result.coin);
}

void Monstereak::Report(const std::string& outcome) const {
    const std::string news =
        fmt::format("{}{}{}{}{}{}", name, outcome, Tr("，累计生存"), weekAlive, Tr("周，击杀"), curTotalBlood);
    RecTaked::RecIncursionComplete(news);
    GameController::UIController->UpdateEventText(news);
}

void Monstereak::ShowResult() const {
    if (const auto card = Card()) card->ShowImgDead();
    LogInfo("-- 要死了？？？ --");
    GameController::UIController->ShowScreenShadow(ShadowStep::Open, WindowType::IncursionDoneWindow);
    // The monster must still exist here, as the window is filled from it. Without the window the
    // incursion ends all the same.
    const auto window = FindScreen<IncursionResultScreen>();
    if (!window) return;
    window->InitInfo(*this);
    if (result.ratioPoints > 0) window->SetAndShowTextRePowerPoin(result.ratioPoints);
}

}  // namespace fc
