/*
 * Builds a candidate for hire from one drawn row of the vocation table. The level picks a block of
 * rows, a row ID is drawn inside it, and the single-column methods then fill the candidate with
 * that same ID, so that the parts belong together. Those methods can also be called alone with an
 * ID. The ones that draw do so anew on each call, so a value that must stay the same has to be
 * kept by the caller.
 */
#include "tables/families/candidate_table.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "tables/families/skill_tables.h"
#include "tables/families/summoner_name_tables.h"
#include "tables/families/vocation.h"
#include "tables/random_draws.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Row = SummAttributesModel;

auto& vocations = TableStore::ConfigSummAttributesMgr;

/// Each vocation level has four rows, of which the last is never drawn.
constexpr int kRowsPerLevel = 4;

// Shared by the methods that draw a whole number from a pair of bounds; `range` names the column.
int DrawColumn(int idx, FloatPair Row::*range) {
    return vocations.Guarded(idx).Compute([&](const Row& row) { return DrawWhole(row.*range); });
}

std::optional<SkillInfo> DrawSkill(SkillLevel grade, int pos) {
    // `Default` means no skill, so the slot stays empty and the skill table is not asked.
    return grade == SkillLevel::Default ? std::nullopt : SkillTables::GetOneSkillInfo(grade, pos, false);
}

}  // namespace

SummonerInfo CandidateTable::GetOneRandomSummInfo(int vocationLevel) {
    SummonerInfo candidate;
    GetOneRandomSummAttribute(candidate, vocationLevel);
    return candidate;
}

void CandidateTable::GetOneRandomSummAttribute(SummonerInfo& summonerInfo, int vocationLevel) {
    // The upper bound is not drawn. Level 1 gives `Range(1, 4)`, which is row 1, 2 or 3; level 2
    // gives `Range(5, 8)`, which is row 5, 6 or 7. Levels count from 1.
    const int idx = Random::Range(kRowsPerLevel * (vocationLevel - 1) + 1, kRowsPerLevel * vocationLevel);
    LogError("召唤师 随机id: {}", idx);

    // The `+ 1` is needed for `kMale` to be drawn at all. The sex comes before the name because it
    // decides which list the name is taken from.
    summonerInfo.sex = Random::Range(SummonerInfo::kFemale, SummonerInfo::kMale + 1);
    summonerInfo.name = summonerInfo.sex == SummonerInfo::kFemale ? SummonerNameTables::GetOneRandomSummonerNameFemale()
                                                                  : SummonerNameTables::GetOneRandomSummonerName();
    summonerInfo.summLevel = 1;
    if (const auto row = vocations.Guarded(idx)) {
        TakeVocation(summonerInfo, *row);
    } else {
        // A table shorter than the level asks for gives a candidate of the guarded values.
        summonerInfo.vocationLevel = GetOneVocaionLevelByIdx(idx);
    }

    summonerInfo.abtMould = GetOneRandomAbtMouldByIdx(idx);
    summonerInfo.abtSpiritAttach = GetOneRandomAbtSpiritAttachByIdx(idx);
    summonerInfo.abtInitiation = GetOneRandomAbtInitiationByIdx(idx);
    summonerInfo.abtTraining = GetOneRandomAbtTraining(idx);

    // Both grades are drawn before either skill. Changing this order would change which random
    // numbers each draw receives.
    const SkillLevel firstGrade = GetOneSkillLevelByIdx(idx, 1);
    const SkillLevel secondGrade = GetOneSkillLevelByIdx(idx, 2);
    summonerInfo.skill_A = DrawSkill(firstGrade, 1);
    summonerInfo.skill_B = DrawSkill(secondGrade, 2);
    // Read from the row's own column and not counted from the two skills above, so the two need
    // not agree.
    summonerInfo.skillCount = GetOneSkillCountByIdx(idx);
    summonerInfo.skill_1 = summonerInfo.skill_2 = SkillType::Default;
    summonerInfo.mainPower = MainPower::Default;

    summonerInfo.attributeup = GetOneRandomAttributeUpByIdx(idx);
    SetWage(summonerInfo, GetOneRandomWageByIdx(idx));
}

int CandidateTable::GetSummAttributesCumCount() { return vocations.Count(); }
SummonerType CandidateTable::GetOneSummonerTypeByIdx(int idx) { return vocations.Guarded(idx).Get(&Row::summonerType); }
std::string CandidateTable::GetOneVocationNameByIdx(int idx) { return vocations.Guarded(idx).Get(&Row::vocationName); }
int CandidateTable::GetOneVocaionLevelByIdx(int idx) { return vocations.Guarded(idx).Get(&Row::vocationLevel); }
int CandidateTable::GetOneSkillCountByIdx(int idx) { return vocations.Guarded(idx).Get(&Row::skillCount); }

const std::vector<int>& CandidateTable::GetOneRandomExpByIdx(int idx) {
    return vocations.Guarded(idx).Get(&Row::exprange);
}

// Returns a reference, not a copy, as does `GetOneRandomExpByIdx`. Despite its name, that method
// draws nothing and hands out the whole `exprange` list.
const std::vector<int>& CandidateTable::GetLevelUpPriceByIdx(int idx) {
    return vocations.ById(idx).Get(&Row::levelCoin);
}

FloatPair CandidateTable::GetAttributesUpZoneByIdx(int idx, int type) {
    constexpr std::array kGrowths{&Row::abtMouldUp, &Row::abtSpiritAttachUp, &Row::abtInitiationUp,
                                  &Row::abtTrainingUp};
    // Types count from 1 and the array from 0, so type 3 reads index 2, `abtInitiationUp`. A type
    // of 0 or 5 gives a default pair without touching the table.
    if (type < 1 || type > std::ssize(kGrowths)) return {};
    return vocations.ById(idx).Get(kGrowths[type - 1]);
}

int CandidateTable::GetOneRandomAbtMouldByIdx(int idx) { return DrawColumn(idx, &Row::abtMould); }
int CandidateTable::GetOneRandomAbtSpiritAttachByIdx(int idx) { return DrawColumn(idx, &Row::abtSpiritAttach); }
int CandidateTable::GetOneRandomAbtInitiationByIdx(int idx) { return DrawColumn(idx, &Row::abtInitiation); }
int CandidateTable::GetOneRandomAbtTraining(int idx) { return DrawColumn(idx, &Row::abtTraining); }
int CandidateTable::GetOneRandomAttributeUpByIdx(int idx) { return DrawColumn(idx, &Row::attributeup); }

int CandidateTable::GetOneRandomWageByIdx(int idx) {
    return vocations.Guarded(idx).Compute([](const Row& row) {
        // A row may yield no wage range. The result is then `kNoRow`, so callers have to expect
        // that value even when the row exists.
        const std::optional<FloatPair> range = FirstWageRange(row);
        return range ? DrawWhole(*range) : kNoRow;
    });
}

SkillLevel CandidateTable::GetOneSkillLevelByIdx(int idx, int fs) {
    const auto row = vocations.Guarded(idx);
    // Without a row the grade is `Default`, which `DrawSkill` turns into an empty skill slot.
    return row ? DrawSkillGrade(*row, fs) : SkillLevel::Default;
}

int CandidateTable::GetOneSummLevelByIdx(int idx) {
    return vocations.Guarded(idx).Compute([](const Row& row) {
        // The weights are indexed from 0 and levels start at 1, so index 2 means level 3. When no
        // index can be drawn, the result is `kNoRow`.
        if (const auto index = DrawWeighted(row.levelRate)) return static_cast<int>(*index) + 1;
        LogError("GetOneSummLevelByIdx result : -1");
        return kNoRow;
    });
}

// The two overloads differ in the number of arguments and in what they return: two arguments give
// a skill type, one gives a main power.
SkillType CandidateTable::GetOneRandomSkillTypeByIdx(int /*idx*/, int /*firsOrSec*/) { return SkillType::Default; }
MainPower CandidateTable::GetOneRandomSkillTypeByIdx(int /*idx*/) { return MainPower::Default; }

}  // namespace fc
