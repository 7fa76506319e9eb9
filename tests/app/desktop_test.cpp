/// The real window, clicked and typed into by xdotool. That takes over the mouse, so these tests run only where
/// FOURCANDLES_TEST_DISPLAY says that the display is theirs, as under .ci/run.

#include <gmock/gmock.h>

#include <future>

#include "app/game_run.h"
#include "app/main_loop.h"
#include "app/sample_scene.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "platform/video/window.h"

namespace fc {
namespace {

constexpr float kPatienceSeconds = 30;

class Desktop : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("FOURCANDLES_TEST_DISPLAY")) GTEST_SKIP() << "no display of our own";
    }

    TempFolder folder;
    SampleScene scene;
};

TEST_F(Desktop, AResizedWindowTakesClicksAndChineseText) {
    Options options{.dataDir = folder.Path()};
    scene.Select(options);
    GameRun run(options);
    platform::Window window("Sample", platform::PixelSize(360, 640));
    MainLoop loop(run, window);

    Button& ok = Scene::Root().Find<Button>("UI/Ok");
    const auto quit = [] { Application::Get().Quit(); };
    bool wasClicked = false;
    ok.onClick.Add(ok, [&] { wasClicked = true, quit(); });
    ok.After(kPatienceSeconds, quit);

    auto player = std::async(std::launch::async, [] {
        return std::system(
            "export LC_ALL=C.UTF-8; w=$(xdotool search --sync --classname fourcandles) &&"
            "xdotool windowmove $w 0 0 windowsize $w 940 960 windowfocus $w sleep 1"
            "  mousemove --window $w 470 480 click 1 sleep 1 type --delay 600 '大魔王x' &&"
            "xdotool key BackSpace mousemove --window $w 380 80 click 1");
    });
    loop.Play();

    EXPECT_EQ(player.get(), 0);
    EXPECT_TRUE(wasClicked);
    EXPECT_EQ(Scene::Root().Find<InputField>("UI/Name").Value(), "大魔王");
}

TEST_F(Desktop, ASignalEndsTheProgramInGoodOrder) {
    for (const char* signal : {"INT", "TERM"}) {
        const std::string script = fmt::format(
            "{} & timeout 30 xdotool search --sync --classname fourcandles >/dev/null; kill -{} $!; wait $!",
            scene.Command("fourcandles", folder.Path()), signal);
        EXPECT_EQ(std::system(script.c_str()), 0) << signal;
    }
}

}  // namespace
}  // namespace fc
