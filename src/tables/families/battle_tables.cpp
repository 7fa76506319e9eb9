/*
 * Keeps the list of battle records and draws the text for a monster's death or win. Both kinds of
 * ending share one table, and an `EndingKind` tells the helpers which text column, flag and
 * special type to use. A text is drawn from the rows that fit the kind and the flag, and then the
 * monster's name is put in.
 */
#include "tables/families/battle_tables.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "tables/random_draws.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Ending = MonsDeathAndWinConfig;

auto& battles = TableStore::ConfigMonsBattleRecMgr;
auto& endings = TableStore::ConfigMonsDeathAndWinMgr;

constexpr int kMostBattleRecords = 1000;

/// Deaths or wins: the text's column, and the flag and the type that mark the special ones.
struct EndingKind {
    // `text` and `isSpecial` choose columns of the same row, so a row may serve deaths, wins or
    // both.
    std::string Ending::*text;
    bool Ending::*isSpecial;
    DeathAndWinType specialType;
};
constexpr EndingKind kDeaths{&Ending::howDie, &Ending::isHolyPunished, DeathAndWinType::HolyPunished};
constexpr EndingKind kWins{&Ending::howWin, &Ending::isLuckyWin, DeathAndWinType::LuckyWin};

std::vector<int> IndicesOf(const EndingKind& kind, bool isSpecial) {
    // Rows whose text for this kind is empty are left out, so a row that only tells a win is never
    // drawn for a death.
    std::vector<int> indices = endings.PositionsWhere(
        [&](const Ending& row) { return row.*kind.isSpecial == isSpecial && !(row.*kind.text).empty(); });
    // The table counts positions from 1 and `ConfigList` from 0, so the first row changes from 1
    // to 0.
    for (int& index : indices) --index;
    return indices;
}

std::string DrawEnding(const EndingKind& kind, std::string_view name, DeathAndWinType type) {
    // `None` asks for an ordinary text. The other kind's special type is refused: `LuckyWin`
    // passed for a death is logged and gives an empty text.
    if (type != DeathAndWinType::None && type != kind.specialType) {
        LogError("DeathAndWinType Wrong");
        return {};
    }
    std::vector<std::string> texts;
    for (int index : IndicesOf(kind, type == kind.specialType)) texts.push_back(endings.ConfigList[index].*kind.text);
    return ReplaceAll(DrawLine(texts), "_name", name);
}

}  // namespace

const ConfigBase<MonsBattleRecConfig>& BattleTables::GetMBRecord() { return battles; }
int BattleTables::GetMBRecordLineCount() { return battles.Count(); }

void BattleTables::InsertMonsBattleRec(const MonstereakInfo& monster) {
    MonsBattleRecConfig& row = battles.Append();
    row.NickName = monster.monsName;
    row.killNum = monster.curKillNum;
    row.birthAndDeath = monster.birth + monster.death;
    // Checked after the append, so the count reaches 1001 for a moment and falls back to 1000.
    // Saving comes last, so that the stored table has both changes.
    if (battles.Count() > kMostBattleRecords) battles.Remove(battles.ConfigList.front());
    battles.Save();
}

std::vector<int> BattleTables::GetMonsDeathDescIdxPunished() { return IndicesOf(kDeaths, true); }
std::vector<int> BattleTables::GetMonsDeathDescIdxNormal() { return IndicesOf(kDeaths, false); }
std::vector<int> BattleTables::GetMonsWinDescIdxLucky() { return IndicesOf(kWins, true); }
std::vector<int> BattleTables::GetMonsWinDescIdxNormal() { return IndicesOf(kWins, false); }

std::string BattleTables::GetMonsDeathDesc(std::string_view name, DeathAndWinType type) {
    return DrawEnding(kDeaths, name, type);
}

std::string BattleTables::GetMonsWinDesc(std::string_view name, DeathAndWinType type) {
    return DrawEnding(kWins, name, type);
}

}  // namespace fc
