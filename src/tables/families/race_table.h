/// The monster races: their gifts, prices and combinations, the player's research and the picture counters. An `idx`
/// is a row ID, and lists of rows hold positions from 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/enums.h"

namespace fc {

class RaceTable {
public:
    static int GetMonsterRaceCount();
    static int GetMonsIdByRace(std::string_view race);
    static int GetMRaceIDByMrace(std::string_view mkind);
    static int GetMRaceIDByName(std::string_view mkind);
    /// Unlike the three above, gives the first race for a key that names none.
    static int GetMonsterIdByRace(std::string_view race);
    static std::string GetMonsterRaceByIdx(int idx);
    /// Any race, locked or not.
    static std::string GetMonsterRandomMrace();
    static std::string GetMonsterRaceNameByMkind(std::string_view mkind);
    /// The letter of the race's grade, whatever its state.
    static std::string GetMRaceLevelAvLockedByIdx(int idx);
    static const std::vector<Mgift>& GetMGifts(std::string_view mkind);
    static const std::vector<float>& GetMGiftPrecValues(std::string_view mkind);
    /// Gives `l` if the personality is in the race's combinations of grade `l`, from 0 (best) to 4 (bad); otherwise -1.
    static int WhichCombo(std::string_view mkind, std::string_view msp, int l);

    static int GetMRacePrice(std::string_view mrace);
    static int GetMonsPriceByMkind(std::string_view mkind, Msize msize);
    /// The price of the research, in prestige.
    static int GetMRaceRePriceByIdx(int idx);

    static int GetMRaceUnlockedCount();
    static std::vector<int> GetMRaceUnlockedIdList();
    /// The locked races that are open for research.
    static std::vector<int> GetMRaceAvlockedIdList();
    /// The locked races of a grade that are not yet open for research.
    static std::vector<int> GetMRaceAvlockedIdList(MraceLevel mraceLevel);
    /// The key if the race is unlocked; locked and open; unlocked and open. Otherwise the empty text.
    static std::string GetMRaceUnlockedByIdx(int idx);
    static std::string GetMRaceAvLockedByIdx(int idx);
    static std::string GetMRaceAvByIdx(int idx);

    /// Opens the race for research.
    static void AvaliableMraceByIdx(int idx);
    /// Starts a week's research, unless it is running.
    static void DoResearchMRaceByIdx(int idx);
    /// One second of every running research.
    static void DoResearchMRaceSec();
    static std::optional<std::vector<int>> GetAllMRaceDoResearchId();
    static bool IsDoDoResearchMRace(int idx);
    static int GetMRaceResearchSec(int idx);
    static void UnlockMRaceByIdx(int idx);
    static void LockMRaceByIdx(int idx);

    /// Pictures are numbered from 1.
    static int GetMonsterImgBornCounts(std::string_view race, int imgIdx);
    static void AddMonsterImgBornCounts(std::string_view race, int imgIdx, int addNum);
    static int GetMonsterImgCurLevel(std::string_view race, int imgIdx);
    /// A rise that would pass level 4 is not made.
    static void MonsterImgCurLevelUp(std::string_view race, int imgIdx, int upNum);
    /// Gives one more picture's counters to each race that has fewer than `length`.
    static void ReinitMonsterImgBornCountsArraySize(int length);
};

}  // namespace fc
