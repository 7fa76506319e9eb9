/*
 * Reads and writes the one row that holds the player's own state. Each accessor fetches that row
 * through `Player` and gets or sets a field, while changes that belong together share one
 * `Update`. Values are stored as given, with no comparison between related fields such as the
 * ratio points and their limit.
 */
#include "tables/families/player_table.h"

#include <algorithm>

#include "engine/base/log.h"
#include "tables/table_host.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Row = PlayerInfoConfig;

// Looked up afresh on each call, so no method here keeps a row between calls.
FoundRow<Row> Player() { return TableStore::ConfigPlayerInfoMgr.ById(kPlayerRowId); }

// Keeps the order in which values first came: adding 7 to {3, 7} changes nothing, and adding 5
// gives {3, 7, 5}.
void AddOnce(std::vector<int>& values, int value) {
    if (std::ranges::count(values, value) == 0) values.push_back(value);
}

}  // namespace

std::string PlayerTable::GetPlayerNickName() { return Player().Get(&Row::NickName); }
void PlayerTable::SetPlayerNickName(const std::string& name) { Player().Set(&Row::NickName, name); }

int PlayerTable::GetCurCoin() { return Player().Get(&Row::curCoin); }
void PlayerTable::SetCurCoin(int coin) { Player().Set(&Row::curCoin, coin); }
int PlayerTable::GetCurPrestige() { return Player().Get(&Row::curPrestige); }
void PlayerTable::SetCurPrestige(int prestige) { Player().Set(&Row::curPrestige, prestige); }
int PlayerTable::GetCurDiamond() { return Player().Get(&Row::curDiamond); }
void PlayerTable::SetCurDiamond(int diamonds) { Player().Set(&Row::curDiamond, diamonds); }

int PlayerTable::GetCurRatioPoint() { return Player().Get(&Row::ratioPoint); }
void PlayerTable::SetCurRatioPoint(int points) { Player().Set(&Row::ratioPoint, points); }
int PlayerTable::GetCurRatioPointLimt() { return Player().Get(&Row::ratioPointLimt); }
void PlayerTable::SetCurRatioPointLimt(int limit) { Player().Set(&Row::ratioPointLimt, limit); }
// Gives a reference, so a caller that needs the old points after a change must copy them first.
const std::vector<int>& PlayerTable::GetBarPoints() { return Player().Get(&Row::ratioPointBars); }

void PlayerTable::SetOneOfTheBarPoints(int idx, int points) {
    // The list never grows here, so an index outside it is logged and dropped instead of writing
    // out of bounds. With three bars, 0 to 2 are accepted.
    if (idx < 0 || idx >= std::ssize(GetBarPoints())) return LogError("There is no ratio bar {}.", idx);
    Player().Update([&](Row& row) { row.ratioPointBars[idx] = points; });
}

int PlayerTable::GetTimeYY() { return Player().Get(&Row::year); }
int PlayerTable::GetTimeMM() { return Player().Get(&Row::month); }
int PlayerTable::GetTimeWW() { return Player().Get(&Row::week); }

void PlayerTable::SetGameTime(int year, int month, int week) {
    // One update for the three parts, so the date changes as a whole. Ranges are not tested.
    Player().Update([&](Row& row) {
        row.year = year;
        row.month = month;
        row.week = week;
    });
}

int PlayerTable::GetCurTotemId() { return Player().Get(&Row::curTotemId); }

void PlayerTable::SetCurTotemId(int id) {
    Player().Set(&Row::curTotemId, id);
    // Comes after the row is set, so that a host which reads the totem back in this call gets the
    // new one. It is told even if the ID is unchanged.
    TableStore::Host().OnTotemChanged(id);
}

int PlayerTable::GetPlayerHirePlace() { return Player().Get(&Row::curHirePlace); }
void PlayerTable::SetPlayerHirePlace(int place) { Player().Set(&Row::curHirePlace, place); }

int PlayerTable::GetPlayerMsId() { return Player().Get(&Row::msId); }
void PlayerTable::SetPlayerMsId(int id) { Player().Set(&Row::msId, id); }
int PlayerTable::GetPlayerInsId() { return Player().Get(&Row::insId); }
void PlayerTable::SetPlayerInsId(int id) { Player().Set(&Row::insId, id); }

const std::vector<int>& PlayerTable::GetMonsPicId1() { return Player().Get(&Row::monsPicId1); }
const std::vector<int>& PlayerTable::GetMonsPicId2() { return Player().Get(&Row::monsPicId2); }

void PlayerTable::SetMonsPicId(int raceId, int pictureId) {
    // The two lists grow independently, so equal positions in them do not belong together. Race 3
    // with picture ID 32 adds both values; race 3 with 33 later adds only the 33. The caller works
    // out the picture ID.
    Player().Update([&](Row& row) {
        AddOnce(row.monsPicId1, raceId);
        AddOnce(row.monsPicId2, pictureId);
    });
}

}  // namespace fc
