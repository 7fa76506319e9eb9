/// Saves and taps that the tests of research, the stores and the records share.
#pragma once

#include <fmt/core.h>

#include "support/test_server.h"
#include "support/workshop_test.h"

namespace fc {

inline constexpr const char* kRaceTable = "MonsterLockerConfig.json";
inline constexpr const char* kPersonalityTable = "MspLockerConfig.json";

/// Opens a window of the menu, such as "btnStore".
inline void OpenFromMenu(WorkshopTest& game, const std::string& button) {
    game.TapWhenReady("btnMenu");
    game.TapWhenReady("MenuWindow/" + button);
}

/// The path of the showing entry in that window whose "itemName" reads `name`; empty when there is none.
inline std::string EntryNamed(WorkshopTest& game, std::string_view window, std::string_view name) {
    std::string path;
    game.Play().Find(window).Visit(false, [&](const Object& object) {
        if (object.name == "itemName" && game.Play().TextOf(object.Path()) == name) path = object.Parent()->Path();
    });
    return path;
}

inline void OpenForResearch(WorkshopTest& game, const char* table, std::initializer_list<int> rows) {
    for (const int row : rows) game.Rows(table)[row - 1]["isAvResearch"] = true;
}

/// Monster n is called "怪兽n" and has n kills.
inline void GiveBattleRecords(WorkshopTest& game, int count) {
    nlohmann::json rows;
    for (int n = 1; n <= count; ++n) {
        rows.push_back({{"ID", n},
                        {"NickName", fmt::format("怪兽{}", n)},
                        {"killNum", n},
                        {"birthAndDeath", "86年10月1周-87年11月3周"}});
    }
    game.folder.Write("ConfigControllerMonsBattleRec.json", nlohmann::json{{"ConfigList", rows}}.dump());
}

/// Makes it a build that has a store page, and so a reservation reminder.
inline void GiveStorePage(WorkshopTest& game) {
    game.options.config = game.folder.Write("config.json", R"({"StorePageUrl": "https://example.invalid/game"})");
}

/// A leaderboard server with 50 players. The caller is third by output, tenth by monster and missing by summoner.
class BoardServer {
public:
    /// Make it before the game starts.
    explicit BoardServer(WorkshopTest& game) {
        Serve("Hatch", 3);
        Serve("MonsterAbt", 10);
        Serve("SummonerAbt", 0);
        // An idle connection would hold up the end of the server.
        server.set_keep_alive_max_count(1);
        game.options.config =
            game.folder.Write("config.json", nlohmann::json{{"LeaderboardUrl", server.Start()}}.dump());
    }

    ~BoardServer() { holdsOutputBoard = false; }

    /// While set, the reply for the first board is kept waiting.
    std::atomic<bool> holdsOutputBoard = false;

private:
    void Serve(const std::string& board, int ownPlace) {
        server.Post("/GetRankInfo_" + board, [=, this](const httplib::Request& request, httplib::Response& response) {
            while (board == "Hatch" && holdsOutputBoard) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            response.set_content(Board(request.get_param_value("playerId"), ownPlace), "application/json");
        });
    }

    static std::string Board(const std::string& ownId, int ownPlace) {
        nlohmann::json entries;
        for (int place = 1; place <= 50; ++place) {
            const int value = 51 - place;
            entries.push_back(
                {{"PlayerId", place == ownPlace ? ownId : std::to_string(place)},
                 {"Name", place == 1 ? "<b>魔王</b>" : fmt::format("深渊大领主{}", place)},
                 {"HatchNum", value},
                 {"MonsterRankInfo",
                  {{"Hp", value * 1000}, {"Atk", 1}, {"Def", 2}, {"Intell", 3}, {"Spd", 4}, {"Chr", 5}}},
                 {"SummonerRankInfo",
                  {{"AbtMould", value * 10}, {"AbtSpiritAttach", 6}, {"AbtInitiation", 7}, {"AbtTraining", 8}}}});
        }
        return entries.dump();
    }

    TestServer server;
};

}  // namespace fc
