/// The research state that race rows and personality rows share: closed, open for research, researching, unlocked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "tables/table_host.h"
#include "tables/table_store.h"

namespace fc::research {

inline constexpr auto IsUnlocked = [](const auto& row) { return row.isUnlocked; };
inline constexpr auto IsOpen = [](const auto& row) { return !row.isUnlocked && row.isAvResearch; };
inline constexpr auto IsClosed = [](const auto& row) { return !row.isUnlocked && !row.isAvResearch; };

/// The key of the row if it is in that state, otherwise the empty text.
std::string KeyIf(auto& table, int id, auto isInState) {
    const auto row = table.ById(id);
    return row && isInState(*row) ? row->NickName : std::string();
}

int UnlockedCount(const auto& table) { return static_cast<int>(table.PositionsWhere(IsUnlocked).size()); }

/// None while the table is not loaded.
std::optional<std::vector<int>> Running(const auto& table) {
    if (!table.IsLoaded()) return std::nullopt;
    return table.PositionsWhere([](const auto& row) { return row.isResearching; });
}

void Start(auto& row) {
    row.isResearching = true;
    row.reSec = ToInt(TableStore::Host().WeekTime());
}

void CountDown(auto& table) {
    bool hasChanged = false;
    for (auto& row : table.ConfigList) {
        if (!row.isResearching || row.reSec <= 0) continue;
        --row.reSec;
        hasChanged = true;
    }
    if (hasChanged) table.Save();
}

/// A change either way ends any research.
void SetUnlocked(auto& row, bool isUnlocked) {
    if (row.isUnlocked == isUnlocked) return;
    row.isUnlocked = isUnlocked;
    row.isResearching = false;
    row.reSec = 0;
}

}  // namespace fc::research
