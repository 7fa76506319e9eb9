// From starting the real program until it logs that its first frame is on screen.
#include <fmt/core.h>
#include <signal.h>

#include "app/main_loop.h"
#include "benchmark/late_game.h"
#include "benchmark/measurements.h"
#include "benchmark/meters.h"

namespace fc::benchmark {
namespace {

// An odd number, so the median is a launch that took place, the fourth fastest; one slow start
// shows only in the slowest.
constexpr int kLaunches = 7;

double SecondsToFirstFrame(const LateGame& game) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("fourcandles");
    // Handed over through the environment and quoted in the command, so that spaces in a path do
    // not split it.
    setenv("PROGRAM", program.c_str(), 1);
    setenv("SAVE", game.ToPlay().dataDir.c_str(), 1);
    // The shell prints its process id and then becomes the game through exec, which keeps that id,
    // so the number read below is the one to signal.
    const std::string command =
        fmt::format(R"(echo $$; exec "$PROGRAM" --data-dir "$SAVE" --size {}x{} 2>&1)", kWindowSize.x, kWindowSize.y);

    const Stopwatch stopwatch;
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    pid_t process = 0;
    if (!output || std::fscanf(output.get(), "%d", &process) != 1) throw std::runtime_error("cannot start the game");

    char line[BUFSIZ] = "";
    while (std::string_view(line).find(MainLoop::kFirstFrameLine) == std::string_view::npos) {
        // At the end of the output fgets leaves the buffer as it was, so the exception carries the
        // last line the program printed.
        if (!std::fgets(line, sizeof line, output.get())) throw std::runtime_error(line);
    }
    const double seconds = stopwatch.Seconds();
    // Has to happen before output is destroyed, as pclose waits for the process to exit.
    kill(process, SIGTERM);
    return seconds;
}

}  // namespace

void MeasureLaunch() {
    const LateGame game;
    std::vector<double> launches(kLaunches);
    for (double& seconds : launches) seconds = SecondsToFirstFrame(game);
    Report("launch to first drawn frame, median", Median(launches), "s", 0.4);
    Remark("the slowest", Worst(launches), "s");
}

}  // namespace fc::benchmark
