/*
 * Looks up skills, and draws them by weight, in one table per grade plus a separate table for
 * demon lords. A draw collects the weights of the rows allowed at a position, picks an index among
 * them, and reads the ID at that index. `GetOneSkillInfo` then turns the ID into a `SkillInfo`,
 * whose percentages are rolled at that moment rather than read from the row.
 */
#include "tables/families/skill_tables.h"

#include "engine/base/log.h"
#include "tables/random_draws.h"
#include "tables/table_store.h"

namespace fc {
namespace {

/// Null for a grade that has no table.
StoredTable<GradedSkillConfig>* TableOf(SkillLevel grade) {
    switch (grade) {
        case SkillLevel::A: return &TableStore::ConfigSkillAMgr;
        case SkillLevel::B: return &TableStore::ConfigSkillBMgr;
        case SkillLevel::C: return &TableStore::ConfigSkillCMgr;
        case SkillLevel::D: return &TableStore::ConfigSkillDMgr;
        case SkillLevel::S: return &TableStore::ConfigSkillSMgr;
        default: return nullptr;
    }
}

/// A column of the rows that are not reserved for the other position.
template <class Value, class Owner>
std::vector<Value> ColumnAllowedAt(SkillLevel grade, int pos, Value Owner::*column) {
    // For position 1 this is 2, so a row with `posLimt` 2 is left out, while a row with 1, or with
    // neither number, stays. For position 2 it is the other way round.
    const int otherPos = pos == 1 ? 2 : pos == 2 ? 1 : pos;
    std::vector<Value> values;
    if (const auto* table = TableOf(grade)) {
        for (const GradedSkillConfig& row : table->ConfigList) {
            if (row.posLimt != otherPos) values.push_back(row.*column);
        }
    }
    // Still empty if the grade has no table, which `GetOneSkillID` turns into `kNoRow`.
    return values;
}

// Everything but `effectPrecValue` is copied as it stands. That list is drawn from the row's
// zones, so two calls for one row can give different values.
void RollEffects(SkillInfo& skill, const auto& row) {
    skill.skillName = row.skillName;
    skill.durTime = row.durTime;
    skill.rate_s = row.rate_s;
    skill.effectTars = row.effectTars;
    skill.effectPrecValue = GetRandomNums::GetListFloatFromRandomZone(row.effectPrecZone);
}

}  // namespace

int SkillTables::GetAskillCount() { return TableOf(SkillLevel::A)->Count(); }
int SkillTables::GetBskillCount() { return TableOf(SkillLevel::B)->Count(); }
int SkillTables::GetCskillCount() { return TableOf(SkillLevel::C)->Count(); }
int SkillTables::GetDskillCount() { return TableOf(SkillLevel::D)->Count(); }
int SkillTables::GetSskillCount() { return TableOf(SkillLevel::S)->Count(); }

std::vector<int> SkillTables::GetSkillIDListInPos(SkillLevel skillLevel, int pos) {
    return ColumnAllowedAt(skillLevel, pos, &GradedSkillConfig::ID);
}

std::vector<float> SkillTables::GetSkillRateList(SkillLevel skillLevel, int pos) {
    return ColumnAllowedAt(skillLevel, pos, &GradedSkillConfig::rate);
}

int SkillTables::GetOneSkillID(SkillLevel skillLevel, int pos) {
    const std::vector<float> rates = GetSkillRateList(skillLevel, pos);
    // Besides reporting that nothing can be drawn, this keeps `rates.size() - 1` below from
    // wrapping round at size 0.
    if (rates.empty()) return kNoRow;
    // The draw can be the sum itself, which lies in no row's stretch.
    const size_t index = WeightAt(rates, DrawFloat({0, SumOf(rates)})).value_or(rates.size() - 1);
    // The index was found in the list of weights but is used in the list of IDs. That works
    // because `ColumnAllowedAt` builds both with the same filter in the same row order; a filter
    // added to one must be added to the other.
    return GetSkillIDListInPos(skillLevel, pos)[index];
}

std::optional<SkillInfo> SkillTables::GetOneSkillInfo(SkillLevel skillLevel, int id, bool setid) {
    // Here `id` changes meaning: it comes in as a position, 1 or 2, and goes on as the ID of the
    // drawn skill.
    if (id > 0 && !setid) id = GetOneSkillID(skillLevel, id);
    // Catches a draw that found nothing as well as a stored ID of 0, which means no skill.
    if (id <= 0) return std::nullopt;

    SkillInfo skill;
    skill.skillLevel = skillLevel;
    skill.skillTableId = id;
    if (auto* table = TableOf(skillLevel)) {
        const auto row = table->AtPosition(id);
        if (!row) return std::nullopt;
        RollEffects(skill, *row);
    }
    LogInfo("技能ID : {} {} {}", id, skill.skillName, skill.durTime);
    return skill;
}

std::optional<SkillInfo> SkillTables::GetDiabloSkillInfo(int idx) {
    const auto row = TableStore::ConfigSkillDiabloMgr.AtPosition(idx);
    if (!row) return std::nullopt;
    SkillInfo skill;
    skill.skillLevel = SkillLevel::S;
    // The minus sign marks the demon lords' table: row 3 is kept as -3. `RestoreSkill` relies on
    // it to send negative IDs back here instead of to a grade's table.
    skill.skillTableId = -idx;
    RollEffects(skill, *row);
    return skill;
}

}  // namespace fc
