/*
 * Exercises the leaderboard client over HTTP against a local server that returns one preset answer
 * and notes the last request. A test sets the answer with AnswerWith, starts a call through Fetch
 * or Server, and lets Exchange pump the game until the network is idle. Replies are handled while
 * the game runs, so lists, ranks and callbacks are checked after Exchange. The handler runs on the
 * server's thread, so a mutex guards the fields it shares with the test.
 */
#include <mutex>

#include "game/leaderboard/server.h"
#include "game/rules_fixture.h"
#include "platform/net/http.h"
#include "platform/storage/build_settings.h"
#include "support/test_server.h"

namespace fc {
namespace {

/// Talks real HTTP to a server on the loopback address, which gives one answer to whatever it is asked.
class Leaderboard : public RulesTest {
protected:
    Leaderboard() {
        server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            lastRequest = request.path;
            for (const auto& [name, value] : request.params) lastRequest += " " + name + "=" + value;
            response.status = status;
            response.set_content(reply, "application/json");
        });
        // An idle connection would hold up the end of the test for seconds.
        server.set_keep_alive_max_count(1);
        // Starts the server after its handler is set, and points the game at the address that
        // Start returns.
        SetAddress(server.Start());
    }

    static void SetAddress(const std::string& url) {
        // The address goes into the JSON text unescaped, so it must not contain quotes or
        // backslashes.
        platform::BuildSettings::Overlay(R"({"LeaderboardUrl": ")" + url + "\"}");
    }

    void AnswerWith(std::string text, int code = 200) {
        const std::lock_guard lock(mutex);
        reply = std::move(text);
        status = code;
    }

    /// Lets the requests end, and gives the last that the server saw.
    std::string Exchange() {
        // The body runs at least once, so a request that fails at once still gets a frame in which
        // its callback can be made.
        do {
            platform::Http::Wait(std::chrono::milliseconds(5));
            Run(0.04f);
        } while (platform::Http::IsBusy());
        const std::lock_guard lock(mutex);
        return lastRequest;
    }

    std::string Fetch(RankType board) {
        Server::GetRankInfo(board, owner, [this] { ++callbacks; });
        return Exchange();
    }

    int callbacks = 0;

private:
    Tracked owner;
    std::mutex mutex;
    std::string reply;
    int status = 200;
    std::string lastRequest;
    // Declared last and so destroyed first: the server is gone before the mutex and the strings
    // that its handler uses.
    TestServer server;
};

TEST_F(Leaderboard, UploadsTheEntryUnderALastingId) {
    const std::string id = Server::playerId;
    Launch();
    EXPECT_EQ(StoredSettings::GetString("PlayerId"), id);
    EXPECT_GT(id.size(), 36u);

    // The name holds the characters that separate form fields and end a JSON string. The quote has
    // to arrive escaped, and "&" and "=" must not split the parameter.
    Server::UpdaLoadPlayerInfo("魔王&\"=", 3, {1, 2, 3, 4, 5, 6, 21}, {7, 8, 9, 10, 34});
    EXPECT_EQ(Exchange(), R"(/UpLoadPlayerInfo playerInfo={"PlayerId":")" + id +
                              R"(","Name":"魔王&\"=","HatchNum":3,)"
                              R"("MonsterRankInfo":{"Hp":1,"Atk":2,"Def":3,"Intell":4,"Spd":5,"Chr":6,"Sum":21},)"
                              R"("SummonerRankInfo":{"AbtMould":7,"AbtSpiritAttach":8,"AbtInitiation":9,)"
                              R"("AbtTraining":10,"Sum":34}})");
}

TEST_F(Leaderboard, EachBoardKeepsItsOwnListAndRank) {
    const std::string mine = R"({"PlayerId": ")" + Server::playerId + R"(", "MonsterRankInfo": {"Sum": 9}})";
    AnswerWith("[" + mine + R"(, {"Name": "路人", "SummonerRankInfo": null}, )" + mine + "]");
    EXPECT_EQ(Fetch(RankType::MonsterAbt), "/GetRankInfo_MonsterAbt playerId=" + Server::playerId);
    EXPECT_EQ(Server::SortedList(RankType::MonsterAbt).at(1).Name, "路人");
    // The player's own entry stands first and third, and the later place counts.
    EXPECT_EQ(Server::playerSelfInfo.rankNum, 3);

    // This board lacks the player, so the rank is 0, and its 1e30 does not fit an int. The monster
    // board must keep the entry it received before.
    AnswerWith(R"([{"PlayerId": "other", "HatchNum": 1e30}])");
    Fetch(RankType::HatchNum);
    EXPECT_EQ(Server::playerSelfInfo.rankNum, 0);
    EXPECT_EQ(Server::SelfIn(RankType::MonsterAbt).playerSelfInfo.MonsterRankInfo.Sum, 9);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(Leaderboard, AFailureKeepsTheOldListAndStillCallsBack) {
    AnswerWith(R"([{"Name": "第一"}])");
    Fetch(RankType::SummonerAbt);

    // Brackets nested 100000 deep would exhaust the stack of a parser that recurses without a
    // limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // One bad entry is enough to reject a reply: the list with {} and a numeric name must not
    // replace the old one even in part.
    const std::string badReplies[] = {"",  "<html>", "{}", "[1]", R"([{}, {"Name": 5}])", R"([{"MonsterRankInfo": 1}])",
                                      deep};
    for (const std::string& bad : badReplies) {
        AnswerWith(bad);
        Fetch(RankType::SummonerAbt);
    }
    // The body is a valid empty list, so only the status tells that the old list has to stay.
    AnswerWith("[]", 500);
    Fetch(RankType::SummonerAbt);
    SetAddress("");
    Fetch(RankType::SummonerAbt);

    // The three are the good reply, the status 500 and the empty address. Each bad reply adds one
    // more.
    EXPECT_EQ(callbacks, 3 + std::ssize(badReplies));
    ASSERT_EQ(Server::SortedList(RankType::SummonerAbt).size(), 1u);
    EXPECT_EQ(Server::SortedList(RankType::SummonerAbt)[0].Name, "第一");
}

TEST_F(Leaderboard, ADestroyedOwnerIsNotCalledBack) {
    AnswerWith("[{}]");
    Object& window = Object::Create("window");
    Server::GetRankInfo_Hatch(window, [this] { ++callbacks; });
    // Destroyed while the request is under way. The reply still fills the list, but the callback
    // is dropped with its owner.
    window.Destroy();
    Exchange();
    EXPECT_EQ(Server::SortedList(RankType::HatchNum).size(), 1u);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(Leaderboard, TheNameCheckStoresAKnownName) {
    AnswerWith("阿尔");
    Server::CheckPlayerInfo();
    Exchange();
    EXPECT_EQ(StoredSettings::GetString("PlayerName"), "阿尔");
    EXPECT_EQ(StoredSettings::GetInt("UpLoaded"), 1);

    // An empty answer means an unknown name, and the mark of an earlier upload is removed.
    AnswerWith("");
    Server::CheckPlayerInfo();
    Exchange();
    EXPECT_FALSE(StoredSettings::HasKey("UpLoaded"));
}

}  // namespace
}  // namespace fc
