/// The monster personalities, with the player's research. An `idx` is a row ID, and lists of rows hold positions
/// from 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/enums.h"

namespace fc {

class PersonalityTable {
public:
    static int GetMspCount();
    static std::string GetMspNameByMsp(std::string_view msp);
    static MspLevel GetTureMspLevelByIdx(int idx);
    static MspLevel GetTureMspLevelByMsp(std::string_view msp);
    /// The letter of the grade, whatever the state.
    static std::string GetMspLevelByIdx(int idx);
    static std::string GetMspLevelAvLockedByIdx(int idx);
    static std::string GetMspLevelByName(std::string_view msp);

    /// The price in a making, in coin, which follows from the grade.
    static int GetMspPrice(std::string_view msp);
    /// The price of the research, in prestige.
    static int GetMspRePriceByIdx(int idx);
    static int GetMspRePriceByName(std::string_view msp);

    static int GetMspUnlockedCount();
    static std::vector<int> GetMspUnlockedIdList();
    /// The locked personalities that are open for research, of whatever grade.
    static std::vector<int> GetMspAvLockedIdList(MspLevel mspLevel = MspLevel::None);
    /// The locked personalities that are not yet open for research, of one grade or, with `None`, of all.
    static std::vector<int> GetMspUnAvLockedIdList(MspLevel mspLevel);
    /// The key if the personality is unlocked; open; locked and open. Otherwise the empty text.
    static std::string GetMspUnlockedByIdx(int idx);
    static std::string GetMspAvByIdx(int idx);
    static std::string GetMspAvLockedByIdx(int idx);

    /// Opens the personality for research.
    static void AvailabledMspByIdx(int idx);
    /// Starts a week's research, from the beginning if it is running.
    static void DoResearchMsp(int idx);
    /// One second of every running research.
    static void DoResearchMspSec();
    static std::optional<std::vector<int>> GetAllMspDoResearchId();
    static bool IsDoResearchMsp(int idx);
    static int GetMspResearchSec(int idx);
    static void UnlockMspByIdx(int idx);
    static void LockMspByIdx(int idx);
};

}  // namespace fc
