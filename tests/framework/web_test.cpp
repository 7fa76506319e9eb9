/*
 * Exercises the server client and the network clock against an HTTP server held by the test
 * fixture. A test sets its route, starts the server, lays the server's address over the build
 * settings and sends its requests. Replies come back through callbacks, so FinishRequests has to
 * run before the results are checked.
 */
#include "framework/framework_fixture.h"
#include "framework/services/server_component.h"
#include "framework/utility/date_time.h"
#include "framework/utility/routines.h"
#include "platform/net/http.h"
#include "support/test_server.h"

namespace fc::framework {
namespace {

class Web : public FrameworkTest {
protected:
    void FinishRequests() {
        // A frame follows the wait in each round, so a request that ends during the last wait
        // still gets a frame before the loop stops.
        for (; platform::Http::IsBusy(); Frames(1)) platform::Http::Wait(std::chrono::milliseconds(5));
    }

    TestServer server;
};

TEST_F(Web, TheServerClientPostsItsFormsAndHandsBackTheReplies) {
    server.Post(".*", [](const auto& request, auto& reply) { reply.body = request.path + " " + request.body; });
    server.Start();
    BuildSettings::Overlay(fmt::format(R"({{"Server": {{"UseLocalHost": true, "Port": "{}"}}}})", server.port));
    Boot();
    std::vector<std::string> replies;
    BrennicGame::Server->GetRankInfo("top",
                                     [&](auto& reply, auto& type) { replies.push_back(reply.body + " " + type); });
    BrennicGame::Server->ModifyName("a&b", "7", [&](auto& reply) { replies.push_back(reply.body); });
    BrennicGame::Server->ModifyName("unheard", "7");
    FinishRequests();
    // Replies may arrive in either order. The & in the name must be sent as %26, or it would end
    // the playerName field. The call without a callback adds nothing here.
    EXPECT_THAT(replies,
                testing::UnorderedElementsAre("/getRankInfo rankType=top top", "/modifyName id=7&playerName=a%26b"));
}

TEST_F(Web, NetworkTimeIsTrustedOnlyWhenTheAnswerIsATime) {
    server.Get("/", [](const auto& request, auto& reply) { reply.body = request.get_param_value("say"); });
    const std::string base = server.Start();
    // Floored to whole seconds, so a fallback time taken within the same second does not count as
    // earlier.
    const SystemDate before = floor<std::chrono::seconds>(std::chrono::system_clock::now());
    for (const std::string path :
         {"/?say=t:1500", "/missing", "/?say=t", "/?say=t:15x", "/?say=t:999999999999999999"}) {
        BuildSettings::Overlay(fmt::format(R"({{"NetworkTimeUrl": "{}"}})", base + path));
        std::optional<std::pair<bool, SystemDate>> told;
        Utility::RoutineRunner::Instance().StartRoutine(
            Utility::NetworkDateTime::Get([&](bool isFromNetwork, SystemDate time) {
                told = {isFromNetwork, time};
            }));
        FinishRequests();
        ASSERT_TRUE(told) << path;
        EXPECT_EQ(told->first, path == "/?say=t:1500") << path;
        EXPECT_TRUE(told->first ? told->second.time_since_epoch().count() == 1500 : told->second >= before) << path;
    }
}

}  // namespace
}  // namespace fc::framework
