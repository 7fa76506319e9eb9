/*
 * Runs a monster's weekly step. `DoDamge` moves it on if its zone has fallen, sets the week's kill
 * number, adds a bar for it and then looks for trouble. The order matters: the target must be
 * final before its population caps the kills, and the skills must act before the first kills are
 * worked out from the attributes. A later week builds on the `killNum` that the one before left
 * behind.
 */
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/effects/effect_taked.h"
#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "game/ports/scene_parts.h"
#include "game/ports/window_screens.h"
#include "game/rules/incursion_formulas.h"
#include "game/setting_keys.h"
#include "platform/storage/stored_settings.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using platform::StoredSettings;

constexpr int kMajestyWeeks = 2;

/// Trouble finds a monster in one of these weeks, while it has this share of its hit points.
constexpr int kFirstTroubleWeek = 2;
constexpr int kLastTroubleWeek = 3;
constexpr float kLeastTroubleHealth = 0.4f;
constexpr float kMostTroubleHealth = 0.8f;

constexpr float kTutorialEncounterHealth = 0.6f;
constexpr int kEncounterLine = 12;

// Keeps a missing key apart from a stored 0.
std::optional<int> NewCycleNumber() {
    if (!StoredSettings::HasKey(setting_keys::kNewCycles)) return std::nullopt;
    return StoredSettings::GetInt(setting_keys::kNewCycles);
}

}  // namespace

void Monstereak::DoDamge() {
    if (!isAlive || !isGo) return;
    const bool isResumed = std::exchange(isFromSave, false);
    // A resumed step belongs to a week that was already counted: saved in week 3, the monster
    // stays in week 3.
    if (!isResumed) weekAlive = SaturatingAdd(weekAlive, 1);
    GameController::UIController->BragAboutPlayer(tar);
    GoToAnotherZone();

    if (isResumed || weekAlive == 1) {
        // Replaces what `GoToAnotherZone` may just have added. With 200 kills ticked and 1000
        // inhabitants present, the cap is 1200.
        popWhenArrive = SaturatingAdd(tickedKills, ConfigController::GetTarZonePopulationByTarkingdomName(tar));
        if (!isResumed) ApplySkills();
        killNum = firstWeekBlood = FirstWeekKills();
        LogInfo("第一周杀：{}", killNum);
    } else {
        killNum = NextWeekKills();
    }
    if (!IsSpent()) curTotalBlood = std::min(SaturatingAdd(tickedKills, killNum), popWhenArrive);

    AddWeeklyBar();
    MeetTrouble();
}

void Monstereak::ApplySkills() {
    if (skill_A) EffectTaked::EffectForced(*skill_A, *this);
    if (skill_B) EffectTaked::EffectForced(*skill_B, *this);
}

void Monstereak::SkillCall(const std::optional<SkillInfo>& skill, const SkillAction& action) {
    if (skill && action) action(*skill, *this);
}

int Monstereak::FirstWeekKills() const {
    const int kills = UnopposedKills(atk, spd, intell);
    LogInfo("第一周杀 2：{}", kills);
    if (IsLordSkill(skill_B, LordSkill::EgoistParadise)) return kills;
    return KillsAfterDefence(kills, TarInfo, kind, NewCycleNumber());
}

int Monstereak::NextWeekKills() const {
    // Week 1 does not come here, so Majesty in effect keeps the first number for week 2 alone.
    if (IsLordSkill(skill_A, LordSkill::Majesty) && weekAlive <= kMajestyWeeks) return firstWeekBlood;
    return LaterWeekKills(killNum, firstWeekBlood, std::max({atk, def, intell}), Random::Range(0.0f, kMaxWeeklySlump));
}

void Monstereak::AddWeeklyBar() {
    const Handle<Object> histogram = MonstereakController::instance->histogram;
    // The real kills happen in the bar's ticks, so a week without a bar makes none.
    if (!histogram || !objD || !histoP) return;
    Object& bar = histogram->Clone(*histoP);
    bar.Show();
    bar.Get<WeeklyBar>().Init(killNum, weekAlive, firstWeekBlood, *objD);
}

void Monstereak::MeetTrouble() {
    // Drawn anew at each step, so trouble can come in week 2, in week 3, in both or in neither.
    // With 200 full hit points the monster must have from 80 to 160.
    const int troubleWeek = Random::Range(kFirstTroubleWeek, kLastTroubleWeek + 1);
    if (Tutorial::State() == GuidState::Incursion && fisrtEncounter && fhp <= kTutorialEncounterHealth * fmhp) {
        fisrtEncounter = false;
        GetEncounter();
        Tutorial::ShowLine(kEncounterLine);
    }

    const bool isWorn = fhp >= kLeastTroubleHealth * fmhp && fhp <= kMostTroubleHealth * fmhp;
    if (!Tutorial::IsAccomplished() || !isWorn || weekAlive != troubleWeek) return;
    if (Random::Range(0, 2) == 1) {
        GetEncounter();
    } else {
        GameController::UIController->RandomEventIncursionCall(EffectTaked::ApplyEvent, *this);
    }
}

// The screen gets its monster before the window opens. Without the screen nothing opens.
void Monstereak::GetEncounter() {
    const auto encounter = FindScreen<EncounterScreen>();
    if (!encounter) return;
    encounter->GetMonster(*this);
    GameController::UIController->OpenWindow(WindowType::EncounterWindow);
}

std::string Monstereak::GetShiTou() const { return ConfigController::GetMEncounterName_ShiTou(kind); }

std::string Monstereak::GetJianDao() const { return ConfigController::GetMEcounterName_JianDao(kind); }

std::string Monstereak::GetBuu() const { return ConfigController::GetMEcounterName_Buu(kind); }

}  // namespace fc
