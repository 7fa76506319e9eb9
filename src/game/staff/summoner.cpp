/*
 * Fills a summoner from its record and lets it grow, keeping abilities within the caps of its
 * level. InitSumm sets the caps before it cuts the abilities, and LevelUp follows the same order
 * before it saves the row.
 */
#include "game/staff/summoner.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/ports/window_screens.h"
#include "game/rules/amounts.h"
#include "game/rules/staff_formulas.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr float kLeastGrowthPercent = 30;
constexpr float kMostGrowthPercent = 50;

}  // namespace

void Summoner::InitSumm(const SummonerInfo& record, int level) {
    // A template preset to level 1 leaves the level to the record.
    const int wantedLevel = summLevel == 1 ? record.summLevel : level;
    // Overwrites summLevel and the abilities, so the template's preset level has to be read before
    // this line.
    static_cast<SummonerInfo&>(*this) = record;
    summLevel = std::clamp(wantedLevel, 1, kMaxSummonerLevel);
    preWageInTable = wage;

    InitOrUpdateAttributesLimt(summLevel);
    for (Ability ability : kAbilities) AbilityOf(*this, ability) = std::min(AbilityOf(record, ability), levelUpLimt);

    InitFigure();
    desc = ConfigController::GetOneDesc(artNumber, record);
}

int Summoner::SumPower() const {
    int sum = 0;
    for (Ability ability : kAbilities) sum = SaturatingAdd(sum, AbilityOf(*this, ability));
    return sum;
}

void Summoner::Save() { ConfigController::PlayerSummInsert(*this, true); }

void Summoner::InitOrUpdateAttributesLimt(int level) {
    // Without a limit for this vocation level and level, the previous one stays.
    trainLimt = TrainLimit(vocationLevel, level).value_or(trainLimt);
    levelUpLimt = LevelUpLimit(trainLimt);
}

std::optional<int> Summoner::ExpNeeded() const {
    // Entry 0 belongs to level 1; a table too short for the level counts as having no further
    // need.
    if (summLevel >= kMaxSummonerLevel || summLevel > std::ssize(exprange)) return std::nullopt;
    return exprange[summLevel - 1];
}

void Summoner::GainExp(int amount) {
    curExp = SaturatingAdd(curExp, amount);
    Save();
}

// Tests neither experience nor price, which is left to the caller. Experience beyond the need is
// lost, as curExp restarts at 0.
void Summoner::LevelUp() {
    if (summLevel >= kMaxSummonerLevel) {
        LogInfo("{}已满级", name);
        return;
    }
    InitOrUpdateAttributesLimt(++summLevel);
    curExp = 0;
    wage = WageAfterLevelUp(wage);
    for (Ability ability : kAbilities) {
        int& value = AbilityOf(*this, ability);
        const int grown =
            SaturatingAdd(value, PercentOf(value, Random::Range(kLeastGrowthPercent, kMostGrowthPercent)));
        // An ability of 40 that draws 40 percent grows to 56, but ends at 50 if the new level's
        // cap is 50.
        value = std::min(grown, levelUpLimt);
        LogInfo("Ability {} grows to {}, capped {}", IndexOf(ability), grown, value);
    }

    Save();
    if (const auto staffWindow = FindScreen<StaffScreen>()) staffWindow->InitOrUpdateText();
}

}  // namespace fc
