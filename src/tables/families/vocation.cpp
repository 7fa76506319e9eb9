/*
 * Fills in a summoner from a vocation row. `TakeVocation` copies the fixed values, while the wage
 * and the skill grades are left to the other functions, whose results the caller has to put
 * together.
 */
#include "tables/families/vocation.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "tables/random_draws.h"

namespace fc {

void TakeVocation(SummonerInfo& summoner, const VocationConfig& row) {
    summoner.summonerType = row.summonerType;
    summoner.vocationName = row.vocationName;
    summoner.vocationLevel = row.vocationLevel;
    summoner.summLevel = 1;
    summoner.abtMouldUp = row.abtMouldUp;
    summoner.abtSpiritAttachUp = row.abtSpiritAttachUp;
    summoner.abtInitiationUp = row.abtInitiationUp;
    summoner.abtTrainingUp = row.abtTrainingUp;
    summoner.exprange = row.exprange;
    summoner.levelUpPrice = row.levelCoin;
}

void SetWage(SummonerInfo& summoner, int wage) {
    constexpr int kDepositMonths = 12;
    summoner.wage = wage;
    // A wage of 500 gives a `bookWage` of 6000. The product saturates, so a huge wage does not
    // overflow.
    summoner.bookWage = SaturatingMultiply(wage, kDepositMonths);
}

std::optional<FloatPair> FirstWageRange(const VocationConfig& row) {
    if (!row.wage.empty()) return row.wage.front();
    LogError("The vocation \"{}\" has no wage range.", row.vocationName);
    return std::nullopt;
}

SkillLevel DrawSkillGrade(const VocationConfig& row, int pos) {
    const std::vector<SkillLevel>& grades = pos == 1 ? row.skillLevel_1 : row.skillLevel_2;
    const std::optional<size_t> index = DrawWeighted(pos == 1 ? row.rate_1 : row.rate_2);
    // The index comes from the rates but is used on the grades, which are a separate list. With
    // three rates and two grades, index 2 ends in the log and `Default` instead of reading past
    // the end.
    if (index && *index < grades.size()) return grades[*index];
    LogError("GetOneSkillLevelByIdx result : -1");
    return SkillLevel::Default;
}

}  // namespace fc
