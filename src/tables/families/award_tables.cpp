/*
 * Draws the speeches and the rival entries of the yearly awards from the loaded tables.
 * `kContests` ties an award to the monster attribute it measures and to the rival columns for it,
 * so one set of helpers serves the separate public methods. An entry takes a kind, a value and a
 * rival's name, and then a monster name from that rival's row. Nothing is written back to the
 * tables, so a repeated call may draw something else.
 */
#include "tables/families/award_tables.h"

#include <array>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "tables/families/race_table.h"
#include "tables/random_draws.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Rival = OtherPlayerConfig;

auto& awards = TableStore::ConfigYearRewordMgr;
auto& rivals = TableStore::ConfigOtherPlayerMgr;

/// What an award measures, and a rival's columns for it.
struct Contest {
    // Pointers to members let `DrawEntry` write the value into the right attribute without a
    // branch for each award. `Frail` and `Cataclysm` both write `killNum`; they differ in the
    // rival's columns and in the row that their value is drawn from.
    int MonstereakInfo::*measure;
    std::vector<std::string> Rival::*monsterNames;
    std::vector<std::string> Rival::*speeches;
};

/// In the order of `YrType`.
constexpr std::array kContests{
    Contest{&MonstereakInfo::sumAttr, &Rival::sumTopMonsName, &Rival::wAfReword_sum},
    Contest{&MonstereakInfo::chr, &Rival::chrTopMonsName, &Rival::wAfReword_chr},
    Contest{&MonstereakInfo::killNum, &Rival::killLowMonsName, &Rival::wAfReword_kl},
    Contest{&MonstereakInfo::killNum, &Rival::killTopMonsName, &Rival::wAfReword_kt},
};

// Enumeration values count from 0 and row IDs from 1: `Cataclysm` has the value 3, the ID 4 and
// index 3 in `kContests`.
int IdOf(YrType award) { return static_cast<int>(award) + 1; }
const Contest& ContestOf(YrType award) { return kContests[IdOf(award) - 1]; }

std::string DrawCeremonyLine(std::vector<std::string> YrStartWordConfig::*pool) {
    return DrawLine(TableStore::ConfigYrStartWordMgr.AtPosition(1).Get(pool));
}

std::string DrawMonsterName(std::string_view rival, YrType award) {
    return DrawLine(rivals.ByKey(rival).Get(ContestOf(award).monsterNames));
}

OtherPlayerInfo DrawEntry(YrType award) {
    OtherPlayerInfo entry;
    entry.monstereakInfo.kind = RaceTable::GetMonsterRandomMrace();
    entry.monstereakInfo.*ContestOf(award).measure = AwardTables::GetYrValueByID(IdOf(award));
    // The rival has to be drawn before the monster's name, because that name comes from the row
    // found by `entry.name`.
    entry.name = AwardTables::GetOtherPlayerName();
    entry.monstereakInfo.monsName = DrawMonsterName(entry.name, award);
    return entry;
}

}  // namespace

std::string AwardTables::GetYrStartWord() { return DrawCeremonyLine(&YrStartWordConfig::yrStartWords); }
std::string AwardTables::GetYrEndWord() { return DrawCeremonyLine(&YrStartWordConfig::yrEndWords); }

int AwardTables::GetYearRewordCount() { return awards.Count(); }
std::string AwardTables::GetYearRewordNameByIdx(int id) { return awards.ById(id).Get(&YearRewordConfig::rewordName); }

std::string AwardTables::GetBfYearRewordByIdx(int id) {
    const auto award = awards.ById(id);
    // A speech needs both halves. An ID without a row, or an award with one empty pool, gives an
    // empty text and not half a sentence.
    if (!award || award->wBfReword1.empty() || award->wBfReword2.empty()) return {};
    // Keeping the first half in a variable fixes the order of the two draws, since C++ does not
    // say which operand of `+` is evaluated first.
    const std::string firstHalf = DrawLine(award->wBfReword1);
    return firstHalf + DrawLine(award->wBfReword2);
}

std::string AwardTables::GetAfYearRewordByName(std::string_view name, int id, std::string_view dName,
                                               std::string_view mName) {
    constexpr std::string_view kTrace = "-- GetAfYearRewordByName --";
    LogError("{}{}", kTrace, id);
    // The range check must come before `kContests[id - 1]`: 1 to 4 become indices 0 to 3, while 0
    // or 5 ends here with the plain congratulation.
    if (Contains(name, Tr("你")) || id < 1 || id > std::ssize(kContests)) return Tr("恭喜获奖");

    const std::string speech = DrawLine(rivals.ByKey(name).Get(kContests[id - 1].speeches));
    if (id == IdOf(YrType::Behemoth)) LogError("{}{}", kTrace, speech);
    // An empty speech falls back to the same congratulation. Otherwise the marks are filled in:
    // "//d thanks //m" with the lord "Mor" and the monster "Rex" becomes "Mor thanks Rex".
    return speech.empty() ? Tr("恭喜获奖") : ReplaceAll(ReplaceAll(speech, "//d", dName), "//m", mName);
}

OtherPlayerInfo AwardTables::GetSumTopOtherPlayer() { return DrawEntry(YrType::Behemoth); }
OtherPlayerInfo AwardTables::GetChrTopOtherPlayer() { return DrawEntry(YrType::GreatCharm); }
OtherPlayerInfo AwardTables::GetKillLowOtherPlayer() { return DrawEntry(YrType::Frail); }
OtherPlayerInfo AwardTables::GetKillTopOtherPlayer() { return DrawEntry(YrType::Cataclysm); }

std::string AwardTables::GetOtherPlayerName() {
    return rivals.AtPosition(DrawPosition(rivals.ConfigList.size())).Get(&Rival::firstName);
}

int AwardTables::GetYrValueByID(int id) {
    const int value = TableStore::ConfigYrValueMgr.ById(id).Compute(
        [](const YrValueConfig& row) { return DrawTruncated(row.yrValue); });
    if (id == IdOf(YrType::Cataclysm)) LogInfo("灭世天灾：{}", value);
    return value;
}

// Expects a name as `GetOtherPlayerName` gives it, which is also what `DrawEntry` looks up.
std::string AwardTables::GetTprSumTopMonsName(std::string_view rival) {
    return DrawMonsterName(rival, YrType::Behemoth);
}

std::string AwardTables::GetTprChrTopMonsName(std::string_view rival) {
    return DrawMonsterName(rival, YrType::GreatCharm);
}

std::string AwardTables::GetTprKillLowMonsName(std::string_view rival) { return DrawMonsterName(rival, YrType::Frail); }

std::string AwardTables::GetTprKillTopMonsName(std::string_view rival) {
    return DrawMonsterName(rival, YrType::Cataclysm);
}

std::string AwardTables::YrRandomMonName(std::string_view race) { return YrRandomMonNameFirst(race); }

std::string AwardTables::YrRandomMonNameFirst(std::string_view race) {
    return DrawLine(TableStore::ConfigYrMonNameMgr.ByKey(race).Get(&YrMonNameConfig::mNameFirst));
}

std::string AwardTables::YrRandomMonNameLast(std::string_view /*race*/) { return {}; }

}  // namespace fc
