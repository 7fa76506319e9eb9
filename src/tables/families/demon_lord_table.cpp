/*
 * Offers demon lords for hire and keeps track of which are hired. A lord on offer is drawn by show
 * rate from the free ones among the first rows, and the ID can then be used to build the
 * summoner's data. Hiring and firing go by name through `MarkHired`, which changes the row's flag,
 * tells the host and saves. That flag is the shared state: the offers, the rates and
 * `IfPlayerHasDiablo` are worked out from it on each call.
 */
#include "tables/families/demon_lord_table.h"

#include <algorithm>
#include <ranges>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "tables/families/skill_tables.h"
#include "tables/families/vocation.h"
#include "tables/random_draws.h"
#include "tables/table_host.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Row = DiabloConfig;

auto& lords = TableStore::ConfigDiabloMgr;

/// Only the first rows ever show up for hire.
constexpr int kLordsOnOffer = 3;
constexpr int kHiringPlaces = 2;

// The IDs and the show rates both pass through this one filter, so entry n of one list belongs to
// entry n of the other. `GetOneRandomDiabloId` relies on that.
template <class Value, class Owner>
std::vector<Value> ColumnOfFreeLords(Value Owner::*column) {
    std::vector<Value> values;
    for (const Row& row : lords.ConfigList | std::views::take(kLordsOnOffer)) {
        if (!row.isHired) values.push_back(row.*column);
    }
    return values;
}

/// A lord who draws no grade for a position has the lord's own skill there.
std::optional<SkillInfo> DrawSkill(const Row& lord, SkillLevel grade, int pos) {
    if (grade == SkillLevel::Default) return SkillTables::GetDiabloSkillInfo(lord.surperSkillId);
    LogError("why -----------{}", pos);
    return SkillTables::GetOneSkillInfo(grade, pos, false);
}

/// Gives false for a name that is no lord's.
bool MarkHired(std::string_view name, bool isHired) {
    Row* lord = lords.SearchByNickName(name);
    if (!lord) return false;
    // The flag must change before the host is told, because `IfPlayerHasDiablo` reads the rows. If
    // two lords are hired and one is fired, the host still receives true.
    lord->isHired = isHired;
    TableStore::Host().OnDiabloHireChanged(DemonLordTable::IfPlayerHasDiablo());
    lords.Save();
    return true;
}

}  // namespace

SummonerInfo DemonLordTable::GetOneDiabloSummInfo(int id) {
    SummonerInfo lord;
    GetOneRandomDiabloAttribute(lord, id);
    return lord;
}

void DemonLordTable::GetOneRandomDiabloAttribute(SummonerInfo& summonerInfo, int idx) {
    const auto row = lords.AtPosition(idx);
    // An unknown position leaves `summonerInfo` as it was, so `GetOneDiabloSummInfo` then returns
    // a default one.
    if (!row) return;

    summonerInfo.sex = SummonerInfo::kFemale;
    summonerInfo.name = row->NickName;
    TakeVocation(summonerInfo, *row);
    // Nothing is drawn for the four abilities: a lord takes the `y` of each pair, where a
    // candidate draws from the whole pair.
    summonerInfo.abtMould = ToInt(row->abtMould.y);
    summonerInfo.abtSpiritAttach = ToInt(row->abtSpiritAttach.y);
    summonerInfo.abtInitiation = ToInt(row->abtInitiation.y);
    summonerInfo.abtTraining = ToInt(row->abtTraining.y);

    const SkillLevel firstGrade = GetDiabloSkillLevelByIdx(idx, 1);
    const SkillLevel secondGrade = GetDiabloSkillLevelByIdx(idx, 2);
    summonerInfo.skill_A = DrawSkill(*row, firstGrade, 1);
    summonerInfo.skill_B = DrawSkill(*row, secondGrade, 2);

    const std::optional<FloatPair> wageRange = FirstWageRange(*row);
    // A row that yields no wage range passes `kNoRow` on to `SetWage`.
    SetWage(summonerInfo, wageRange ? DrawTruncated(*wageRange) : kNoRow);
}

SkillLevel DemonLordTable::GetDiabloSkillLevelByIdx(int idx, int fs) {
    const auto row = lords.Guarded(idx);
    return row ? DrawSkillGrade(*row, fs) : SkillLevel::Default;
}

std::string DemonLordTable::GetDiabloName(int idx) { return lords.AtPosition(idx).Get(&Row::NickName); }

std::vector<int> DemonLordTable::GetUnHiredId() { return ColumnOfFreeLords(&Row::ID); }
std::vector<float> DemonLordTable::GetShowRateList() { return ColumnOfFreeLords(&Row::showRate); }

int DemonLordTable::GetShowRateSum() {
    int sum = 0;
    // The saturating addition keeps very large rates from overflowing the sum.
    for (float rate : GetShowRateList()) sum = SaturatingAdd(sum, ToInt(rate));
    return sum;
}

int DemonLordTable::GetOneRandomDiabloId() {
    const auto index = WeightAt(GetShowRateList(), static_cast<float>(Random::Range(0, GetShowRateSum())));
    // The index counts free lords, not table rows: with the first lord hired, index 0 means the
    // second row. Both lists must therefore be read with no hiring in between. When the lords on
    // offer are all hired, the lists are empty, the sum is 0 and the result is `kNoRow`.
    const int id = index ? GetUnHiredId()[*index] : kNoRow;
    LogError("-- GetOneRandomDiabloId --{}", id);
    return id;
}

int DemonLordTable::GetWhereDiabloShowUp() { return DrawPosition(kHiringPlaces); }

bool DemonLordTable::IfTheDiabloHired(int id) {
    const Row* lord = lords.SearchByID(id);
    // An ID without a row counts as hired, so it is not taken for a free lord.
    return !lord || lord->isHired;
}

// Looks at the whole table, not just at the lords on offer.
bool DemonLordTable::IfPlayerHasDiablo() { return std::ranges::any_of(lords.ConfigList, &Row::isHired); }

void DemonLordTable::TheDiabloBeHired(std::string_view dName) {
    // A name that is no lord's changes and saves nothing; it is only logged here, and
    // `TheDiabloBeFired` ignores it silently.
    if (!MarkHired(dName, true)) LogInfo("这家伙不是魔王");
}

void DemonLordTable::TheDiabloBeFired(std::string_view dName) { MarkHired(dName, false); }

}  // namespace fc
