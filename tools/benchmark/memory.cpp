// Resident memory over a long game and its restarts, against that of a window with nothing in it.
#include <fmt/core.h>

#include "benchmark/measurements.h"
#include "benchmark/meters.h"
#include "benchmark/screen_play.h"
#include "game/game_controller.h"
#include "platform/video/display.h"

namespace fc::benchmark {
namespace {

constexpr int kYears = 20;
/// By then the caches of pictures and glyphs have filled.
constexpr int kWarmYears = 5;
constexpr int kRestarts = 5;
constexpr int kWeeksAfterRestart = 12;
/// Often enough to load every picture that shows, and seldom enough to get through the years.
constexpr int kDrawEvery = 19;
/// Software GL compiles its shaders with this library, and the more kinds of drawing it sees, the more of it is read
/// in.
constexpr std::string_view kShaderCompiler = "libLLVM";

/// Gives what `measure` finds once the window has shown a frame.
double InEmptyWindow(double (*measure)()) {
    const platform::SdlSubsystem video(SDL_INIT_VIDEO);
    const platform::Display display("Empty", kWindowSize, 0);
    SDL_RenderClear(display.renderer.get());
    SDL_RenderPresent(display.renderer.get());
    return measure();
}

}  // namespace

void MeasureMemory() {
    const double emptyWindow = InOwnProcess([] { return InEmptyWindow(PeakResidentMiB); });
    const double compilerOfEmptyWindow =
        InOwnProcess([] { return InEmptyWindow([] { return ResidentMiBOfFiles(kShaderCompiler); }); });

    ScreenPlay play;
    play.driver.afterFrame = [&, frame = 0]() mutable {
        if (++frame % kDrawEvery == 0) play.Draw();
    };
    std::vector<std::pair<std::string, double>> course;
    for (int year = kWarmYears; year <= kYears; year += kWarmYears) {
        PlayWeeks(play.player, kWarmYears * kWeeksPerYear);
        course.emplace_back(fmt::format("after {} years", year), ResidentMiB());
    }
    for (int restart = 1; restart <= kRestarts; ++restart) {
        GameController::NewGamePlus();
        PlayWeeks(play.player, kWeeksAfterRestart);
        course.emplace_back(fmt::format("after restart {}", restart), ResidentMiB());
    }

    Report("peak memory above an empty window", PeakResidentMiB() - emptyWindow, "MiB", 150);
    Remark("the empty window", emptyWindow, "MiB");
    Remark("software GL's compiler code, beyond the empty window's",
           ResidentMiBOfFiles(kShaderCompiler) - compilerOfEmptyWindow, "MiB");
    const double most = std::ranges::max(course, {}, [](const auto& point) { return point.second; }).second;
    Report(fmt::format("growth from year {} on", kWarmYears), most - course.front().second, "MiB", 10);
    for (const auto& [when, resident] : course) Remark(when, resident - emptyWindow, "MiB");
}

}  // namespace fc::benchmark
