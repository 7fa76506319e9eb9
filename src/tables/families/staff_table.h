/// The hired summoners. A row's ID is its summoner's `idInSaveTable`.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tables/records.h"

namespace fc {

class StaffTable {
public:
    static std::vector<SummonerInfo> GetAllPlayerSummInfo();
    static std::optional<SummonerInfo> GetOnePlayerSummInfo(int id);

    /// An update writes abilities, wage, level, experience and skills into the summoner's row, if it has one.
    /// Otherwise the summoner gets a new row, and its ID.
    static void PlayerSummInsert(SummonerInfo& summoner, bool isUpdate);

    static void PlayerSummDelete(int id);
    /// Removes the first row of that name. Names can repeat, so firing goes by ID.
    static void PlayerSummDelete(std::string_view name);
};

}  // namespace fc
