/// The game in a window.

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/game_run.h"
#include "engine/graphics/display_list.h"
#include "platform/quit_signal.h"
#include "platform/sound/mixer.h"
#include "platform/video/window.h"

namespace fc {
namespace {

constexpr int kUnlimitedFrameRate = 120;
/// After a stall or a suspend the game goes on where it was.
constexpr float kLongestFrame = 0.1f;

class FramePacer {
public:
    /// Sleeps until the next frame is due, and tells how long the last one was.
    float Wait(int frameRate) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / frameRate;
        const Clock::time_point next = std::max(frameStart + period, Clock::now());
        std::this_thread::sleep_until(next);
        const std::chrono::duration<float> length = next - std::exchange(frameStart, next);
        return std::min(length.count(), kLongestFrame);
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point frameStart = Clock::now();
};

void Play(GameRun& run, platform::Window& window) {
    const Application& application = Application::Get();
    FramePacer pacer;
    DrawList frame;
    bool hasFocus = true;
    float seconds = 1.0f / application.targetFrameRate;
    while (!run.IsOver() && !window.WasClosed() && !platform::QuitSignal::WasRaised()) {
        window.Update();
        Screen::SetSize(window.PictureSize());
        if (hasFocus != window.HasFocus()) run.SetFocus(hasFocus = window.HasFocus());
        if (hasFocus || application.runInBackground) run.Step(seconds);
        if (window.IsVisible()) {
            DisplayList(DisplayList::Purpose::Drawing).Paint(frame);
            // A failure to draw must not cost the player the save at the end.
            Faults::Contain([&] { window.Render(frame); });
        }
        seconds = pacer.Wait(application.targetFrameRate > 0 ? application.targetFrameRate : kUnlimitedFrameRate);
    }
    run.Quit();
}

/// A player who started the game from a menu has no terminal to read.
bool WasStartedFromMenu() { return std::getenv("FOURCANDLES_FROM_MENU"); }

int Main(int argc, char** argv) {
    const char* title = "四烛魔坊";
    bool isPlaying = false;
    try {
        const std::optional<Options> options = Options::Parse(argc, argv);
        if (!options) return EXIT_SUCCESS;
        if (options->language == Script::Traditional) title = "四燭魔坊";

        platform::QuitSignal::Catch();
        GameRun run(*options);
        platform::Window window(title, options->size);
        run.Start(window.PictureSize(), platform::OpenMixer());
        isPlaying = true;
        Play(run, window);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fourcandles: %s\n", error.what());
        platform::QuitSignal::Release();
        if (isPlaying || WasStartedFromMenu()) platform::Window::ShowError(title, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace fc

int main(int argc, char** argv) { return fc::Main(argc, argv); }
