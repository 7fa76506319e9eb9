#include <gmock/gmock.h>

#include <future>

#include "platform/net/browser.h"
#include "platform/net/http.h"
#include "platform/services.h"
#include "platform/storage/files.h"
#include "support/environment_variable.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace fc::platform {
namespace {

using namespace std::chrono_literals;

class Net : public testing::Test {
protected:
    // A transfer is marked done by a frame, not by the wait, so each round waits and then begins a
    // frame. A request that is done before the first round fails the test.
    Transfer Finish(const PendingTransfer& request) {
        EXPECT_FALSE(request->isDone);
        for (; !request->isDone; services.BeginFrame()) Http::Wait(5ms);
        return *request;
    }

    TempFolder folder;
    Services services{{folder.Path()}};
    TestServer server;
};

TEST_F(Net, AFormArrivesAsItWasGivenAndTheReplyComesOnALaterFrame) {
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
        reply.body = request.get_param_value("a b") + "|" + request.get_param_value("c");
    });
    std::string heard;
    // The characters &, =, + and % have a meaning in an encoded form, so they come back whole only
    // if they were escaped.
    const auto request = Http::Post(server.Start() + "/echo", {{"a b", "魔王&c=1+%"}, {"c", "2"}},
                                    [&](const Transfer& done) { heard += done.body; });
    EXPECT_FALSE(Finish(request).Failed());
    EXPECT_EQ(heard, "魔王&c=1+%|2");
    EXPECT_FALSE(Http::IsBusy());
}

TEST_F(Net, EveryKindOfTroubleEndsAsAFailure) {
    const std::string local = "file://" + folder.Write("secret", "text").string();
    std::promise<void> released;
    server.Get("/large", [](auto&, httplib::Response& reply) { reply.body.assign(Http::maxReplySize + 1, 'x'); });
    server.Get("/away", [local](auto&, httplib::Response& reply) { reply.set_redirect(local); });
    // The handler holds its reply until the promise is set, so the 50 ms timeout has to end the
    // request.
    server.Get("/silent", [wait = released.get_future().share()](auto&, auto&) { wait.wait(); });
    const std::string base = server.Start();

    for (const std::string& url : {base + "/missing", base + "/large", base + "/away", local, std::string("/path")}) {
        const Transfer outcome = Finish(Http::Get(url));
        EXPECT_TRUE(outcome.Failed() && outcome.body.empty()) << url;
    }
    Http::timeout = 50ms;
    EXPECT_TRUE(Finish(Http::Get(base + "/silent")).Failed());
    released.set_value();
}

TEST_F(Net, OnlyWebAddressesAreOpenedAndNoShellReadsThem) {
    // The script appends its arguments to a file beside itself, and PATH is set to its folder so
    // that it is the one found.
    const Path opener = folder.Write("xdg-open", "#!/bin/sh\nprintf %s \"$*\" >> \"$0.got\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const EnvironmentVariable path("PATH", folder.Path().c_str());

    for (const char* url : {"", "file:///etc/passwd", "--help", "http://a b"}) EXPECT_FALSE(OpenUrl(url)) << url;
    // A shell would expand or split this address; the opener must get it unchanged.
    const std::string url = "https://example.invalid/$(id);`id`&a='b'";
    ASSERT_TRUE(OpenUrl(url));
    const auto got = [&] { return Files::Read(opener.string() + ".got").value_or(""); };
    // The opener runs on its own, so its output is awaited for up to 2000 * 5 ms, ten seconds.
    for (int i = 0; i < 2000 && got().empty(); ++i) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(got(), url);
}

}  // namespace
}  // namespace fc::platform
