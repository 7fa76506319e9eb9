// Game years as the bot plays them through the driver, with nothing drawn.
#include <numeric>

#include "benchmark/late_game.h"
#include "benchmark/measurements.h"
#include "benchmark/meters.h"
#include "bot/bot.h"

namespace fc::benchmark {

// Frame times come from the driver's two hooks, while the time of a whole year comes from one
// stopwatch around all the weeks, so the gap between them is what the bot itself takes.
void MeasureLogic() {
    constexpr int kYears = 3;
    const LateGame game;
    Driver driver(game.ToPlay());
    bot::Bot player(driver);
    // This week runs before the hooks and clocks are set, so work done just once at the start
    // stays out of the figures.
    PlayWeeks(player, 1);

    Stopwatch frame;
    std::vector<double> frames;
    // A Stopwatch starts when it is made, so assigning a fresh one restarts the clock.
    driver.beforeFrame = [&] { frame = {}; };
    driver.afterFrame = [&] { frames.push_back(frame.Milliseconds()); };
    const double processorBefore = ProcessorSeconds();
    const Stopwatch whole;
    PlayWeeks(player, kYears * kWeeksPerYear);
    const double yearSeconds = whole.Seconds() / kYears;

    Report("game logic of a frame with its file writes, median", Median(frames), "ms", 0.1);
    Remark("99th percentile", Quantile(frames, 0.99), "ms");
    Report("a game year through the driver", yearSeconds, "s", 3);
    // The sum is in milliseconds over all the years, hence both divisions: 6000 ms in 3 years give
    // 2 s a year.
    Remark("in the game's frames; the rest is the bot's", std::reduce(frames.begin(), frames.end()) / 1000 / kYears,
           "s");
    Remark("on the processor", (ProcessorSeconds() - processorBefore) / kYears, "s");
    Remark("frames", static_cast<double>(frames.size()) / kYears, "");
}

}  // namespace fc::benchmark
