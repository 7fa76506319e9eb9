/*
 * Builds a late save by taking the rows of the shipped configuration, overwriting the fields that
 * matter and writing the result into the temporary folder under the same file names. Each table
 * comes from a function of its own that returns bare rows, and the constructor wraps them under
 * "ConfigList", the key they were read from. The tables share one date, which the journal moves
 * forward and the player's row then takes over. Playing on from the save is left to the bot, whose
 * result is turned into an exception unless the game is still going.
 */
#include "benchmark/late_game.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "bot/bot.h"
#include "engine/base/faults.h"
#include "platform/storage/files.h"

namespace fc::benchmark {
namespace {

using nlohmann::json;

constexpr int kStaff = 7;
constexpr int kMonsters = 4;
constexpr int kJournalWeeks = 200;
constexpr int kBattleRecords = 1000;
// Just under 2,147,483,647, the largest 32-bit int, so there is little room to raise it.
constexpr int kEndlessPopulation = 2'000'000'000;

json ShippedRows(const std::string& file) {
    return json::parse(platform::Files::Read(platform::Files::ShippedFolder() / "Config" / file).value())["ConfigList"];
}

json Staff() {
    // Must keep step with kStaff: with fewer entries than staff the rest would be type 0, and with
    // more it does not compile.
    constexpr std::array<int, kStaff> kTypes{1, 2, 5, 7, 9, 13, 15};
    // The parentheses matter: they make kStaff copies of the first shipped row, where braces would
    // make an array of two elements. Fields not overwritten below keep their shipped values.
    json rows(kStaff, ShippedRows("PlayerSummConfig.json").front());
    for (int id = 1; json & row : rows) {
        const std::string name = fmt::format("员工{}", id);
        row.update({{"ID", id}, {"NickName", name}, {"firstName", name}, {"summonerType", kTypes[id - 1]}});
        row.update({{"summLevel", 8}, {"wage", 4000}, {"curTotemId", kStaff - 1}});
        for (const char* ability : {"abtMould", "abtSpiritAttach", "abtInitiation", "abtTraining"}) row[ability] = 900;
        ++id;
    }
    return rows;
}

json Zones() {
    json rows = ShippedRows("TarkingdomConfig.json");
    for (json& row : rows) row.update({{"isUnlocked", true}, {"population", 0}, {"unlockedProcess", 100}});
    // Comes after the loop, because it overrides for the last zone what every row has just been
    // given.
    rows.back().update(
        {{"population", kEndlessPopulation}, {"populationStart", kEndlessPopulation}, {"unlockedProcess", 0}});
    return rows;
}

json Researched(const std::string& file) {
    json rows = ShippedRows(file);
    for (json& row : rows) row.update({{"isUnlocked", true}, {"isAvResearch", false}});
    return rows;
}

json Monsters() {
    const json races = ShippedRows("MonsterLockerConfig.json");
    json rows;
    // The id also picks the row in both shipped tables, so row 0 is passed over and each table
    // needs at least five rows.
    for (int id = 1; id <= kMonsters; ++id) {
        json row{{"ID", id},
                 {"NickName", fmt::format("怪兽{}", id)},
                 {"race", races[id]["NickName"]},
                 {"sp", ShippedRows("MspLockerConfig.json")[id]["NickName"]},
                 {"tar", Zones().back()["NickName"]},
                 {"imgIdx", id},
                 {"birth", "生于95年12月1周"}};
        for (const char* attribute : {"hp", "curHp", "atk", "def", "intell", "spd", "chr"}) row[attribute] = 3000;
        rows.push_back(row);
    }
    return rows;
}

/// Leaves `date` at the week after the last.
json Journal(GameDate& date) {
    const json lines{"开始制造怪兽", "怪兽在虚空外域吃光了全村的麦子，又顺路拆掉了村长家刚修好的屋顶",
                     "该季度结算工资168000金"};
    json rows;
    // The date moves on after each row, so it ends one week past the last entry, which is where
    // play resumes.
    for (int id = 1; id <= kJournalWeeks; ++id, date = date.NextWeek()) {
        rows.push_back({{"ID", id},
                        {"NickName", fmt::format("{}{}{}", date.year, date.month, date.week)},
                        {"year", date.year},
                        {"month", date.month},
                        {"week", date.week},
                        {"records", lines}});
    }
    return rows;
}

json BattleRecords() {
    json rows;
    for (int id = 1; id <= kBattleRecords; ++id) {
        rows.push_back({{"ID", id},
                        {"NickName", fmt::format("怪兽{}", id)},
                        {"killNum", id * id},
                        {"birthAndDeath", "生于94年10月1周-卒于95年11月3周"}});
    }
    return rows;
}

json Player(GameDate date) {
    json rows = ShippedRows("PlyaerInfoConfig.json");
    rows.front().update({{"NickName", "大魔王"},
                         {"curCoin", 20'000'000},
                         {"curPrestige", 5000},
                         {"curDiamond", 500},
                         {"curTotemId", kStaff - 1},
                         {"year", date.year},
                         {"month", date.month},
                         {"week", date.week}});
    return rows;
}

}  // namespace

LateGame::LateGame() {
    const auto save = [this](std::string_view file, const json& rows) {
        folder.Write(file, json{{"ConfigList", rows}}.dump());
    };
    GameDate date{.year = 90};
    // Must come before the player is saved: Journal() changes the date that Player() then writes.
    save("RecordConfig.json", Journal(date));
    save("PlyaerInfoConfig.json", Player(date));
    save("PlayerSummConfig.json", Staff());
    save("PlayerMonsterConfig.json", Monsters());
    save("TarkingdomConfig.json", Zones());
    save("ConfigControllerMonsBattleRec.json", BattleRecords());
    for (const char* file : {"MonsterLockerConfig.json", "MspLockerConfig.json"}) save(file, Researched(file));
    // Written directly, since the settings are a plain object without the "ConfigList" wrapper.
    folder.Write("settings.json", json{{"fst", GuidState::Accomplished}}.dump());
}

// The outcome is checked before the faults, so a game that ended is reported with its screen even
// if a fault was recorded too. Of several faults only the first is named.
void PlayWeeks(bot::Bot& player, int weeks) {
    if (player.PlayWeeks(weeks) != bot::Outcome::Playing) {
        throw std::runtime_error("The game ended or stalled. In reach:\n" + player.DescribeScreen());
    }
    if (!Faults::All().empty()) throw std::runtime_error("Fault: " + Faults::All().front());
}

}  // namespace fc::benchmark
