/// The real window, clicked and typed into by xdotool. That takes over the mouse, so these tests run only where
/// FOURCANDLES_TEST_DISPLAY says that the display is theirs, as under .ci/run.

#include <gmock/gmock.h>

#include <csignal>
#include <ctime>
#include <future>

#include "app/game_run.h"
#include "app/main_loop.h"
#include "app/sample_scene.h"
#include "engine/base/faults.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "platform/quit_signal.h"
#include "platform/video/window.h"

namespace fc {
namespace {

// A limit, not a wait: a run whose click or signal gets lost still comes to an end.
constexpr float kPatienceSeconds = 30;
constexpr double kWatchSeconds = 1;

/// Moves a button a little every frame, so that no two frames look alike, and notes what befalls the run.
class Fidget : public Component {
public:
    /// Enough to move some pixels at any size of the window.
    static constexpr float kStride = 30;

    int frames = 0;
    std::string diary;

private:
    void OnFrame() override {
        ++frames;
        // Odd frames put the button at 30, even ones at 0.
        Scene::Root().Find("UI/Ok").anchoredPosition.x = kStride * static_cast<float>(frames % 2);
    }
    void OnFocusChanged(bool hasFocus) override { diary += hasFocus ? "focus " : "blur "; }
    void OnQuit() override { diary += "quit"; }
};

// Counts the processor time of all the process's threads, so time spent asleep adds nothing.
double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void PlayFor(MainLoop& loop, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    loop.PlayUntil([&] { return std::chrono::steady_clock::now() >= end; });
}

/// Runs xdotool on the game's window, which it calls $w.
int OnTheWindow(const std::string& commands) {
    // `--sync` waits until the window is there, and `head` keeps one id should several windows
    // match.
    const std::string script = "w=$(xdotool search --sync --classname fourcandles | head -n 1) && " + commands;
    return std::system(script.c_str());
}

class Desktop : public testing::Test {
protected:
    void SetUp() override {
        // Skipping here keeps the test body, and so xdotool, from running at all.
        if (!std::getenv("FOURCANDLES_TEST_DISPLAY")) GTEST_SKIP() << "no display of our own";
    }
    void TearDown() override { EXPECT_THAT(Faults::All(), testing::IsEmpty()); }

    /// The sample scene in a window of its own.
    struct Run {
        explicit Run(const Options& options) : game(options), loop(game, window) {}

        // The order counts: `loop` is built from `game` and `window`, so both must come before it
        // and outlast it, and `fidget` moves a button of the scene that the game has started.
        GameRun game;
        platform::Window window{"Sample", platform::PixelSize(360, 640)};
        MainLoop loop;
        Fidget& fidget = Object::Create("Fidget").Add<Fidget>();
    };

    Options SampleOptions() {
        Options options{.dataDir = folder.Path()};
        scene.Select(options);
        return options;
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

    // `Play` below holds this thread until the game quits, so xdotool has to work from another.
    auto player = std::async(std::launch::async, [] {
        // The picture, 540 wide, sits in the middle of 940, which shifts x by 200. The first click
        // meets the name field at its centre, 270 + 200 = 470, and gives it the keyboard. The
        // backspace takes the x away again. The last click, at 380, 80, falls just inside the Ok
        // button, which spans 370 to 570 and 55 to 105.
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

TEST_F(Desktop, TheLoopSleepsToItsFrameRateAndDrawsNothingOutOfSight) {
    Run run(SampleOptions());
    // The first second stays out of the counts, as the work of starting up would spoil them.
    PlayFor(run.loop, kWatchSeconds);

    const double processorBefore = ProcessorSeconds();
    const long drawnBefore = run.window.FramesDrawn();
    const int framesBefore = run.fidget.frames;
    PlayFor(run.loop, kWatchSeconds);
    // At 60 frames a second, for example, 31 to 62 frames pass the check: the upper bound catches
    // a loop that runs free, the lower leaves room for a slow machine.
    const double expected = Application::Get().targetFrameRate * kWatchSeconds;
    EXPECT_THAT(run.fidget.frames - framesBefore, testing::AllOf(testing::Gt(expected / 2), testing::Le(expected + 2)));
    EXPECT_GT(run.window.FramesDrawn() - drawnBefore, expected / 2);
    EXPECT_LT(ProcessorSeconds() - processorBefore, kWatchSeconds / 2) << "it sleeps between frames";

    ASSERT_EQ(OnTheWindow("xdotool windowunmap --sync $w"), 0);
    // Gives the loop time to notice that the window is gone before the counts are taken.
    PlayFor(run.loop, kWatchSeconds / 4);
    const long drawnUnseen = run.window.FramesDrawn();
    const int framesUnseen = run.fidget.frames;
    PlayFor(run.loop, kWatchSeconds);
    EXPECT_EQ(run.window.FramesDrawn(), drawnUnseen);
    EXPECT_GT(run.fidget.frames - framesUnseen, expected / 2) << "the game goes on";

    ASSERT_EQ(OnTheWindow("xdotool windowmap --sync $w"), 0);
    PlayFor(run.loop, kWatchSeconds / 2);
    EXPECT_GT(run.window.FramesDrawn(), drawnUnseen);
}

TEST_F(Desktop, ASignalLosesFocusAndThenQuits) {
    // Has to come before the signal, whose default action would end the test program itself.
    platform::QuitSignal::Catch();
    Run run(SampleOptions());
    run.fidget.After(kWatchSeconds, [] { std::raise(SIGTERM); });
    run.fidget.After(kPatienceSeconds, [] { Application::Get().Quit(); });
    run.loop.Play();
    platform::QuitSignal::Release();
    // The match is exact, so a second blur or quit fails too.
    EXPECT_EQ(run.fidget.diary, "blur quit");
}

TEST_F(Desktop, ASignalEndsTheProgramInGoodOrder) {
    for (const char* signal : {"INT", "TERM"}) {
        // The search returns once the window is up, so the signal meets a running game. `wait`
        // passes on the game's exit status: 0 after an orderly end, but 130 or 143 had INT or TERM
        // killed it.
        const std::string script = fmt::format(
            "{} & timeout 30 xdotool search --sync --classname fourcandles >/dev/null; kill -{} $!; wait $!",
            scene.Command("fourcandles", folder.Path()), signal);
        EXPECT_EQ(std::system(script.c_str()), 0) << signal;
    }
}

}  // namespace
}  // namespace fc
