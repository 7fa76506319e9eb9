/// The end of an incursion: the monster's battle record, and the text that tells how it died or won.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/records.h"
#include "tables/rows/player_rows.h"

namespace fc {

class BattleTables {
public:
    static const ConfigBase<MonsBattleRecConfig>& GetMBRecord();
    static int GetMBRecordLineCount();
    /// Records `monsName`, `birth`, `death` and `curKillNum`. The oldest record makes way for the 1001st.
    static void InsertMonsBattleRec(const MonstereakInfo& monster);

    /// The list positions, from 0, of each kind of text.
    static std::vector<int> GetMonsDeathDescIdxPunished();
    static std::vector<int> GetMonsDeathDescIdxNormal();
    static std::vector<int> GetMonsWinDescIdxLucky();
    static std::vector<int> GetMonsWinDescIdxNormal();
    static std::string GetMonsDeathDesc(std::string_view name, DeathAndWinType type);
    static std::string GetMonsWinDesc(std::string_view name, DeathAndWinType type);
};

}  // namespace fc
