#include "app/main_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "app/game_run.h"
#include "engine/base/log.h"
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

int FrameRate() {
    const int wanted = Application::Get().targetFrameRate;
    return wanted > 0 ? wanted : kUnlimitedFrameRate;
}

}  // namespace

MainLoop::MainLoop(GameRun& run, platform::Window& window) : run(run), window(window) {
    run.Start(window.PictureSize(), platform::OpenMixer());
}

void MainLoop::Play() {
    PlayUntil([&] { return run.IsOver() || window.WasClosed() || platform::QuitSignal::WasRaised(); });
    run.Quit();
}

void MainLoop::PlayUntil(const std::function<bool()>& isDone) {
    FramePacer pacer;
    float seconds = 1.0f / FrameRate();
    while (!isDone()) {
        Frame(seconds);
        seconds = pacer.Wait(FrameRate());
    }
}

void MainLoop::Frame(float seconds) {
    window.Update();
    Screen::SetSize(window.PictureSize());
    if (hasFocus != window.HasFocus()) run.SetFocus(hasFocus = window.HasFocus());
    if (hasFocus || Application::Get().runInBackground) run.Step(seconds);
    if (!window.WantsFrame()) return;
    const bool isFirst = window.FramesDrawn() == 0;
    // A failure to draw must not cost the player the save at the end.
    Faults::Contain([&] {
        DisplayList(DisplayList::Purpose::Drawing).Paint(frame);
        window.Render(frame);
        if (isFirst) WriteLog(LogLevel::Info, kFirstFrameLine);
    });
}

}  // namespace fc
