// The real main loop, at its own pace and with its music, while the player does nothing.
#include "app/game_run.h"
#include "app/main_loop.h"
#include "benchmark/late_game.h"
#include "benchmark/measurements.h"
#include "benchmark/meters.h"
#include "driver/reach.h"
#include "engine/input/input.h"
#include "game/game_controller.h"
#include "platform/video/window.h"
#include "screens/main/windows/ui_controller.h"

namespace fc::benchmark {
namespace {

// Played before each measurement and left out of the figure, so that work still under way from the
// opening, or from a window just opened, does not count.
constexpr double kSettleSeconds = 5;
constexpr double kWatchSeconds = 6;
constexpr double kMostOpeningSeconds = 60;

void PlayFor(MainLoop& loop, double seconds) {
    const Stopwatch stopwatch;
    loop.PlayUntil([&] { return stopwatch.Seconds() >= seconds; });
}

// A path that shows nothing, or an object that gives no point, posts nothing, so this may be
// called again and again while waiting for a button.
void ClickIfInReach(std::string_view path) {
    for (const Object* target : AllShowing(path)) {
        const std::optional<Vec2> point = Reach().PointOn(*target);
        if (!point) continue;
        Input::Post(PointerInput{PointerInput::Type::Press, *point});
        Input::Post(PointerInput{PointerInput::Type::Release, *point});
    }
}

void PassOpening(MainLoop& loop) {
    // The step of the loop plays one second after each round of clicks, which gives the game time
    // to act on them before gameStart is looked at again.
    for (const Stopwatch stopwatch; !GameController::gameStart; PlayFor(loop, 1)) {
        if (stopwatch.Seconds() > kMostOpeningSeconds) throw std::runtime_error("the opening does not end");
        ClickIfInReach("LogoWindow/btnStart");
        ClickIfInReach("ConnectWindow/btnDialog");
    }
}

// Processor time used, as a share of the time watched: 1.5 seconds of it within the 6 give 25.
double PercentOfACore(MainLoop& loop) {
    PlayFor(loop, kSettleSeconds);
    const double before = ProcessorSeconds();
    PlayFor(loop, kWatchSeconds);
    return 100 * (ProcessorSeconds() - before) / kWatchSeconds;
}

}  // namespace

void MeasureIdling() {
    // Declared first and so destroyed last: the run plays from the folder that this object owns.
    const LateGame game;
    GameRun run(game.ToPlay());
    platform::Window window("Benchmark", kWindowSize);
    MainLoop loop(run, window);
    PassOpening(loop);
    // Has to be taken before the journal opens, as nothing closes that window again.
    const double inWorkshop = PercentOfACore(loop);

    Ui().OpenWindow(WindowType::RecAndArtWindow);
    Report("processor on a still picture (the journal)", PercentOfACore(loop), "%", 3);
    Remark("in the workshop, where every frame differs", inWorkshop, "%");
}

}  // namespace fc::benchmark
