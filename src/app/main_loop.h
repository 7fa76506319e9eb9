/// Plays a run in a window, at the frame rate that the game asks for.
#pragma once

#include <functional>
#include <string_view>

#include "engine/graphics/draw_list.h"

namespace fc {

class GameRun;
namespace platform {
class Window;
}

class MainLoop {
public:
    /// Logged once; the benchmark times a launch by it.
    static constexpr std::string_view kFirstFrameLine = "The first frame is on screen.";

    /// Starts the run, with the window and the sound device as its outputs.
    MainLoop(GameRun& run, platform::Window& window);

    /// Until the window is closed, a signal comes or the game ends itself; then the game gets to save.
    void Play();
    /// The same frames, for a while only and with no saving after them.
    void PlayUntil(const std::function<bool()>& isDone);

private:
    void Frame(float seconds);

    GameRun& run;
    platform::Window& window;
    DrawList frame;
    bool hasFocus = true;
};

}  // namespace fc
