/*
 * Serves the data of the races, the player's research on them, and two counters for each picture:
 * how many were born and the current level. Plain lookups go straight to a row by ID or key, and
 * research goes through the shared `research` helpers. Access to a single picture's counter passes
 * through `RowCounting`, which checks the picture number before the list is indexed.
 * `ReinitMonsterImgBornCountsArraySize` lengthens both lists together, because they share the same
 * numbering.
 */
#include "tables/families/race_table.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "tables/families/research.h"
#include "tables/random_draws.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Row = MonsterLockerConfig;

auto& races = TableStore::ConfigMonsterLockerMgr;

constexpr int kTopPictureLevel = 4;

using PictureCounters = std::vector<int> Row::*;

/// The race's row, provided that it has a counter for that picture.
FoundRow<Row> RowCounting(std::string_view race, PictureCounters counters, int imgIdx) {
    // An unknown race is passed on as the lookup gave it; only a known race with a wrong picture
    // number is logged here. With three counters, pictures 1 to 3 pass, 0 gives `kNoRow` and 4
    // gives `kPastLastRow`.
    const auto row = races.ByKey(race);
    if (!row || (imgIdx >= 1 && imgIdx <= std::ssize(row.Get(counters)))) return row;
    LogError("The race \"{}\" has no picture {}.", race, imgIdx);
    return FoundRow<Row>(imgIdx < 1 ? kNoRow : kPastLastRow);
}

int ReadCounter(std::string_view race, PictureCounters counters, int imgIdx) {
    // `RowCounting` has checked the number, so picture 1 reads element 0.
    return RowCounting(race, counters, imgIdx).Compute([&](const Row& row) { return (row.*counters)[imgIdx - 1]; });
}

}  // namespace

int RaceTable::GetMonsterRaceCount() { return races.Count(); }
int RaceTable::GetMonsIdByRace(std::string_view race) { return races.ByKey(race).Get(&Row::ID); }
int RaceTable::GetMRaceIDByMrace(std::string_view mkind) { return GetMonsIdByRace(mkind); }
int RaceTable::GetMRaceIDByName(std::string_view mkind) { return GetMonsIdByRace(mkind); }

int RaceTable::GetMonsterIdByRace(std::string_view race) {
    const Row* row = races.SearchByNickName(race);
    // A caller cannot tell an unknown race from the race with ID 1.
    return row ? row->ID : 1;
}

std::string RaceTable::GetMonsterRaceByIdx(int idx) { return races.ById(idx).Get(&Row::NickName); }

std::string RaceTable::GetMonsterRandomMrace() {
    // Draws a position, not an ID, so the IDs need not be consecutive.
    return races.AtPosition(DrawPosition(races.ConfigList.size())).Get(&Row::NickName);
}

std::string RaceTable::GetMonsterRaceNameByMkind(std::string_view mkind) {
    return mkind.empty() ? Tr("无") : races.ByKey(mkind).Get(&Row::raceName_cns);
}

std::string RaceTable::GetMRaceLevelAvLockedByIdx(int idx) {
    const auto row = races.ById(idx);
    return row ? NameOf(row->mraceLevel) : std::string();
}

const std::vector<Mgift>& RaceTable::GetMGifts(std::string_view mkind) { return races.ByKey(mkind).Get(&Row::mGifts); }

const std::vector<float>& RaceTable::GetMGiftPrecValues(std::string_view mkind) {
    return races.ByKey(mkind).Get(&Row::mGiftPrecValues);
}

int RaceTable::WhichCombo(std::string_view mkind, std::string_view msp, int l) {
    // The order of this list is the meaning of `l`, so moving an entry changes what callers are
    // told.
    constexpr std::array kGrades{&Row::bestCombo, &Row::betterCombo, &Row::betterLessCombo, &Row::baseCombo,
                                 &Row::badCombo};
    if (l < 0 || l >= std::ssize(kGrades)) return -1;
    const auto namesIt = [&](const std::string& entry) { return Contains(entry, msp); };
    // Only the list for `l` is searched. A personality found only in `baseCombo` gives 3 when
    // asked with 3 and -1 with any other grade, so a caller that wants the grade has to try them
    // in turn.
    return std::ranges::any_of(races.ByKey(mkind).Get(kGrades[l]), namesIt) ? l : -1;
}

int RaceTable::GetMRacePrice(std::string_view mrace) { return races.ByKey(mrace).Get(&Row::price); }

int RaceTable::GetMonsPriceByMkind(std::string_view mkind, Msize msize) {
    // These prices depend on the size and come from a table of their own, apart from the `price`
    // in the race's row.
    const auto prices = TableStore::ConfigMonsterPriceMgr.ByKey(mkind);
    switch (msize) {
        case Msize::Big: return prices.Get(&MonsterPriceConfig::bPrice);
        case Msize::Mid: return prices.Get(&MonsterPriceConfig::mPrice);
        case Msize::Small: return prices.Get(&MonsterPriceConfig::sPrice);
        default: return 0;
    }
}

int RaceTable::GetMRaceRePriceByIdx(int idx) { return races.ById(idx).Get(&Row::presitage); }

int RaceTable::GetMRaceUnlockedCount() { return research::UnlockedCount(races); }
std::vector<int> RaceTable::GetMRaceUnlockedIdList() { return races.PositionsWhere(research::IsUnlocked); }
std::vector<int> RaceTable::GetMRaceAvlockedIdList() { return races.PositionsWhere(research::IsOpen); }

std::vector<int> RaceTable::GetMRaceAvlockedIdList(MraceLevel mraceLevel) {
    return races.PositionsWhere(
        [&](const Row& row) { return research::IsClosed(row) && row.mraceLevel == mraceLevel; });
}

std::string RaceTable::GetMRaceUnlockedByIdx(int idx) { return research::KeyIf(races, idx, research::IsUnlocked); }
std::string RaceTable::GetMRaceAvLockedByIdx(int idx) { return research::KeyIf(races, idx, research::IsOpen); }

std::string RaceTable::GetMRaceAvByIdx(int idx) {
    return research::KeyIf(races, idx, [](const Row& row) { return row.isUnlocked && row.isAvResearch; });
}

void RaceTable::AvaliableMraceByIdx(int idx) { races.ById(idx).Set(&Row::isAvResearch, true); }

void RaceTable::DoResearchMRaceByIdx(int idx) {
    races.ById(idx).Update([](Row& row) {
        if (!row.isResearching) research::Start(row);
    });
}

void RaceTable::DoResearchMRaceSec() { research::CountDown(races); }
std::optional<std::vector<int>> RaceTable::GetAllMRaceDoResearchId() { return research::Running(races); }
bool RaceTable::IsDoDoResearchMRace(int idx) { return races.ById(idx).Get(&Row::isResearching); }
int RaceTable::GetMRaceResearchSec(int idx) { return races.ById(idx).Get(&Row::reSec); }

void RaceTable::UnlockMRaceByIdx(int idx) {
    races.ById(idx).Update([](Row& row) { research::SetUnlocked(row, true); });
}

void RaceTable::LockMRaceByIdx(int idx) {
    races.ById(idx).Update([](Row& row) { research::SetUnlocked(row, false); });
}

int RaceTable::GetMonsterImgBornCounts(std::string_view race, int imgIdx) {
    return ReadCounter(race, &Row::imgIdBornCounts, imgIdx);
}

void RaceTable::AddMonsterImgBornCounts(std::string_view race, int imgIdx, int addNum) {
    RowCounting(race, &Row::imgIdBornCounts, imgIdx).Update([&](Row& row) {
        int& count = row.imgIdBornCounts[imgIdx - 1];
        count = SaturatingAdd(count, addNum);
    });
}

int RaceTable::GetMonsterImgCurLevel(std::string_view race, int imgIdx) {
    return ReadCounter(race, &Row::imgIdCurLevel, imgIdx);
}

void RaceTable::MonsterImgCurLevelUp(std::string_view race, int imgIdx, int upNum) {
    RowCounting(race, &Row::imgIdCurLevel, imgIdx).Update([&](Row& row) {
        int& level = row.imgIdCurLevel[imgIdx - 1];
        const int raised = SaturatingAdd(level, upNum);
        if (raised <= kTopPictureLevel) level = raised;
    });
}

void RaceTable::ReinitMonsterImgBornCountsArraySize(int length) {
    for (Row& row : races.ConfigList) {
        if (std::ssize(row.imgIdBornCounts) >= length) continue;
        row.imgIdBornCounts.push_back(0);
        row.imgIdCurLevel.push_back(0);
    }
    races.Save();
}

}  // namespace fc
