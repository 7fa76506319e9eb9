/*
 * Checks the splash, the ads, the delayed routines, the build steps and the channel setting, each
 * through its C++ interface. Tests that need CoreMain call Boot(), while the others only use the
 * engine or load a scene of their own. Outcomes are gathered in counters, strings or lists by
 * callbacks, so that a call too many shows up as well as one too few. Time passes only through
 * engine.Run() and Frames(), which makes the limits exact to a few frames.
 */
#include "engine/graphics/canvas.h"
#include "framework_package/build/build_step.h"
#include "framework_package/build/channel_setting.h"
#include "framework_package/core/ads_component.h"
#include "framework_package/core/runtime_utilities.h"
#include "framework_package/core/setting_component.h"
#include "framework_package/core/splash_component.h"
#include "package_fixture.h"

namespace fc::package {
namespace {

using PackageServices = PackageTest;
using RuntimeUtilities::RoutineRunner;

TEST_F(PackageServices, TheSplashHidesOnceWhenBothAskedAndEnded) {
    // Takes the place of the services, so this scene has the splash alone. Its animation lasts one
    // second.
    Load(R"(<Canvas name="Splash" enabled="false"><SplashComponent/><SplashAnimation/>
            <Animator><List field="states"><Item name="SplashWithoutAnnouncement" seconds="1"/></List></Animator></Canvas>)");
    SplashComponent& splash = At("Framework/Splash").Get<SplashComponent>();
    int hides = 0;
    splash.AddHideEvent(owner, [&] { ++hides; });
    splash.HideSplash();
    engine.Run(0.9f);
    // Hiding was asked for at the start, but at 0.9 seconds the animation still runs. By 1.1
    // seconds it has ended and the canvas goes.
    EXPECT_TRUE(splash.Get<Canvas>().IsEnabled());
    engine.Run(0.2f);
    EXPECT_FALSE(splash.Get<Canvas>().IsEnabled());
    splash.HideSplash();
    // Both conditions are reported once more, and the listeners must not hear of it again.
    splash.AnimationComplete();
    EXPECT_EQ(hides, 1);
    // A listener that comes after the splash has gone is called at once, and the earlier one is
    // not: 1 + 1 = 2.
    splash.AddHideEvent(owner, [&] { ++hides; });
    EXPECT_EQ(hides, 2);
}

// Answers from preset flags and writes down the calls. The load reports within the call itself,
// after isReady is set, so that whoever asks in the callback sees the new state.
struct ScriptedPlatform : IAdsPlatform {
    void LoadRewardedVideoAd(const std::string& place, RewardVideoLoadEvent event, const Param*) override {
        calls += "load ";
        isReady = isReadyOnceLoaded;
        event.loadResult(place, loadSucceeds);
    }
    void ShowRewardedVideoAd(const std::string&, std::shared_ptr<RewardVideoPlayEvent>, const Param*) override {
        calls += "show ";
    }
    bool IsRewardVideoReady(const std::string&) override { return isReady; }

    bool isReady, loadSucceeds, isReadyOnceLoaded;
    std::string calls;
};

TEST_F(PackageServices, AVideoIsLoadedAtMostOnceARequest) {
    Boot();
    // No adapter is set yet, so nothing is ready, and asking for a video has to pass without harm.
    EXPECT_FALSE(CoreMain::Ads->IsRewardVideoReady("place"));
    CoreMain::Ads->ShowRewardVideo("place", nullptr);

    // The columns are ready at first, load succeeds, and ready once loaded. In the last row the
    // load succeeds but the video is still not ready, and it must not be loaded again.
    const std::tuple<bool, bool, bool, const char*> cases[] = {{true, true, true, "show "},
                                                               {false, true, true, "load show "},
                                                               {false, false, true, "load "},
                                                               {false, true, false, "load "}};
    for (const auto& [isReady, loadSucceeds, isReadyOnceLoaded, calls] : cases) {
        // A new adapter for each row starts with an empty list of calls.
        const auto adapter = std::make_shared<ScriptedPlatform>();
        std::tie(adapter->isReady, adapter->loadSucceeds, adapter->isReadyOnceLoaded) =
            std::tie(isReady, loadSucceeds, isReadyOnceLoaded);
        CoreMain::Ads->Init(adapter);
        CoreMain::Ads->ShowRewardVideo("place", nullptr);
        EXPECT_EQ(adapter->calls, calls);
    }
}

TEST_F(PackageServices, KeyedRoutinesStopTogetherAndApartFromTheOthers) {
    std::string ran;
    const auto note = [&](char mark) { return [&ran, mark] { ran += mark; }; };
    // The whole-number 0 runs at once, while 0.0f in the next line waits: before any frame has
    // run, only "a" is there.
    RoutineRunner::Run(RoutineRunner::DelaySecondMethod(0, note('a')));
    RoutineRunner::Run(RoutineRunner::DelaySecondMethod(0.0f, note('b')));
    RoutineRunner::Run("key", RoutineRunner::NextFrameMethod(note('x')));
    RoutineRunner::Run("key", RoutineRunner::NextFrameMethod(note('x')));
    RoutineRunner::Run("other", RoutineRunner::DelaySecondMethod(1, note('c')));
    RoutineRunner::Run("other", RoutineRunner::DelaySecondMethod(2, note('x')));
    RoutineRunner::StopAll("key");
    EXPECT_EQ(ran, "a");
    EXPECT_EQ(RoutineRunner::Instance().Self().ChildCount(), 2);
    // Long enough for "b" and for the one-second "c", but not for the two-second "x", which
    // StopAllCo() then has to stop.
    engine.Run(1.5f);
    RoutineRunner::StopAllCo();
    engine.Run(1);
    EXPECT_EQ(ran, "abc");
}

TEST_F(PackageServices, DelaysCountFramesAndGameSecondsThatAPauseHolds) {
    Boot();
    std::string ran;
    const auto note = [&](char mark) { return [&ran, mark] { ran += mark; }; };
    RoutineRunner::Run(RoutineRunner::DelayFrameMethod(3, note('f')));
    RoutineRunner::Run(RoutineRunner::DelaySecondMethod(2, note('s')));
    // At 30 frames a second this needs 15 frames of game time, and the two-second delay above
    // needs 60.
    RoutineRunner::Run(RoutineRunner::DelaySecondMethod(0.5f, note('h')));
    Frames(2);
    EXPECT_EQ(ran, "");
    Frames(1);
    EXPECT_EQ(ran, "f");

    CoreMain::Setting->PauseGame();
    // Four seconds, in which both delays would have ended if the pause did not hold them.
    Frames(120);
    EXPECT_EQ(ran, "f") << "game time stands still";
    CoreMain::Setting->ResumeGame();
    // With the 3 frames from before the pause this makes 33, past 15 but short of 60. The next 31
    // make 64.
    Frames(30);
    EXPECT_EQ(ran, "fh");
    Frames(31);
    EXPECT_EQ(ran, "fhs");
}

struct Step : BuildConfigBase {
    // With no answer set, value() throws, which stands for a step that fails by exception.
    bool SyncExecute(BuildContext&) override { return syncAnswer.value(); }
    // Only keeps the callback, so the test decides when the asynchronous half ends.
    void AsyncExecute(BuildContext&, Result result) override { finish = std::move(result); }

    /// With none, the synchronous half throws.
    std::optional<bool> syncAnswer;
    Result finish;
};

TEST_F(PackageServices, ABuildStepReportsBothHalvesOnce) {
    // A disabled step counts as a success. A synchronous false still starts the asynchronous half
    // but settles the result, whereas an exception ends the step before that half.
    const struct {
        bool enable;
        std::optional<bool> syncAnswer;
        bool startsAsync;
        bool result;
    } cases[] = {
        {false, false, false, true}, {true, true, true, true}, {true, false, true, false}, {true, {}, false, false}};
    BuildContext context;
    for (const auto& [enable, syncAnswer, startsAsync, result] : cases) {
        Step step;
        step.enable = enable;
        step.syncAnswer = syncAnswer;
        std::vector<bool> reports;
        context.PushPara(7);
        RoutineRunner::Run(step.Execute(context, [&](bool succeeded) { reports.push_back(succeeded); }));
        Frames(2);
        // The step has to leave the parameter as it found it.
        EXPECT_EQ(std::any_cast<int>(context.GetPara()), 7);
        // As long as the asynchronous half is open there must be no report. Steps that never start
        // it have reported by now.
        EXPECT_EQ(reports.empty(), startsAsync);
        ASSERT_EQ(static_cast<bool>(step.finish), startsAsync);
        if (step.finish) step.finish(true);
        Frames(2);
        // Exactly one report, even though both halves had an answer.
        EXPECT_THAT(reports, ElementsAre(result));
    }
    context.PopPara();
    // Each of the four rounds pushed a parameter, yet one pop leaves none, so they do not pile up.
    EXPECT_FALSE(context.GetPara().has_value());
}

TEST_F(PackageServices, TheShippedChannelSettingLoads) {
    // Asserted, because the next line reads through the pointer.
    ASSERT_TRUE(ChannelSetting::Instance());
    EXPECT_TRUE(ChannelSetting::Instance()->config.settings.showSplash);
}

}  // namespace
}  // namespace fc::package
