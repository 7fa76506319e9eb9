// Whole frames in the real window: logic, painting, drawing and presenting.
#include <fmt/core.h>

#include <map>
#include <ranges>
#include <set>

#include "benchmark/measurements.h"
#include "benchmark/meters.h"
#include "benchmark/screen_play.h"
#include "engine/base/strings.h"
#include "screens/main/windows/ui_controller.h"

namespace fc::benchmark {
namespace {

/// How long a window counts as opening: its slide or the shadow before it is over by then.
constexpr int kOpeningFrames = 30;
/// The first is the dearest, as nothing of the window is loaded yet.
constexpr int kOpeningsWatched = 3;
/// At other times only every so many frames are drawn, which keeps the caches as play would.
constexpr int kSampleEvery = 29;
constexpr int kWindowsListed = 50;
constexpr double kLookSeconds = 1.5;

/// The bars, the imps and the shades lie beside the windows.
bool IsWindow(const Object& object) { return object.TryFind("Blocker") || Contains(object.name, "YearReword"); }

/// Times frames, and books each against the windows that are opening.
class FrameWatch {
public:
    explicit FrameWatch(ScreenPlay& play) : play(play) {
        play.driver.beforeFrame = [this] { stopwatch = {}; };
        play.driver.afterFrame = [this] { EndFrame(); };
    }

    /// Evenly spread over the play.
    std::vector<double> samples;
    std::map<std::string, double> worstOfWindow;

private:
    void EndFrame() {
        const std::set<std::string> opening = FollowWindows();
        const bool isSample = ++frame % kSampleEvery == 0;
        if (opening.empty() && !isSample) return;

        const long drawnBefore = play.window.FramesDrawn();
        play.Draw();
        const double milliseconds = stopwatch.Milliseconds();
        if (isSample && play.window.FramesDrawn() > drawnBefore) samples.push_back(milliseconds);
        for (const std::string& name : opening) worstOfWindow[name] = std::max(worstOfWindow[name], milliseconds);
    }

    /// Gives those that are opening.
    std::set<std::string> FollowWindows() {
        std::set<std::string> opening;
        std::map<std::string, long> showing;
        for (const Handle<Object>& window : Ui().Root().Children()) {
            if (!window->IsShowing() || !IsWindow(*window)) continue;
            const auto [since, isNew] = showingSince.try_emplace(window->name, frame);
            const int count = openings[window->name] += isNew;
            showing.insert(*since);
            if (frame - since->second < kOpeningFrames && count <= kOpeningsWatched) opening.insert(window->name);
        }
        showingSince = std::move(showing);
        return opening;
    }

    ScreenPlay& play;
    Stopwatch stopwatch;
    long frame = 0;
    std::map<std::string, long> showingSince;
    std::map<std::string, int> openings;
};

/// Opens the windows that the bot has no use for in a late game.
void Tour(ScreenPlay& play) {
    using enum WindowType;
    for (const WindowType window :
         {SummonerWindow, PreHireWindow, DiaPreHireWindow, ResearchWindow, NormalStoreWindow, MysteryStoreWindow,
          IAPWindow, RecAndArtWindow, RankWindow, SettingWindow, BankruptWindow}) {
        Ui().OpenWindow(window);
        play.driver.Step(kLookSeconds);
        Ui().CloseWindow(window);
    }
}

}  // namespace

void MeasureDrawing() {
    ScreenPlay play;
    // The first frame belongs to the launch.
    play.driver.Step(Driver::kFrame);
    play.Draw();

    FrameWatch watch(play);
    PlayWeeks(play.player, kWeeksPerYear);
    Tour(play);

    Report("a drawn frame on software GL, median", Median(watch.samples), "ms", 8);
    Remark("99th percentile", Quantile(watch.samples, 0.99), "ms");

    std::multimap<double, std::string, std::greater<>> slowest;
    for (const auto& [name, milliseconds] : watch.worstOfWindow) slowest.emplace(milliseconds, name);
    Report(fmt::format("the worst frame as any of {} windows opens", slowest.size()), slowest.begin()->first, "ms", 33);
    for (const auto& [milliseconds, name] : slowest | std::views::take(kWindowsListed))
        Remark(name, milliseconds, "ms");
}

}  // namespace fc::benchmark
