/// Plays the real game with no window, no sound and no waiting, through the input path that a mouse takes. Tests and
/// bots use it in process, one at a time; fourcandles-drive offers the same operations as commands.
///
/// Points and rectangles are window pixels from the top left. A path may be any ending of an object's path that fits
/// one showing object. An operation that cannot be done throws, saying why.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "app/options.h"
#include "engine/input/input.h"
#include "engine/widgets/control.h"

namespace fc {

class GameRun;
class SoundOutput;
namespace platform {
class Offscreen;
}

struct ControlInfo {
    std::string path;
    Control::Kind kind;
    /// The texts inside it, joined by spaces.
    std::string label;
    /// `min` is the top left corner.
    Rect rect;
};

struct TextInfo {
    std::string path;
    /// Without its tags.
    std::string text;
    Rect rect;
    bool fits;
    /// The font size of its smallest character in reference pixels (see `ScreenPixelsPerReferencePixel`), with every
    /// scale on the way to the screen; 0 when only blanks show.
    float size;
};

class Driver {
public:
    static constexpr float kFrame = 1.0f / 30;

    using OpenSound = std::unique_ptr<SoundOutput> (*)();

    /// Loads the first scene; no frame has run yet. Only the benchmark wants sound.
    explicit Driver(Options options, OpenSound openSound = nullptr);
    /// Ends the game with no word to it; `Quit` is the orderly way.
    ~Driver();

    // ---- Time

    /// Runs that much time in frames of 1/30 s.
    void Step(double seconds);
    /// Runs frames until `isDone`, for at most that long; false when the time ran out.
    bool StepUntil(const std::function<bool()>& isDone, double atMostSeconds);

    std::function<void()> beforeFrame;
    /// Called after every frame and every blur, when all that they saved is on the disk.
    std::function<void()> afterFrame;

    // ---- Looking

    /// What a touch would reach right now: showing, enabled, not covered and not clipped away.
    std::vector<ControlInfo> Controls() const;
    /// The texts on screen, back to front, those behind a window too.
    std::vector<TextInfo> Texts() const;
    bool IsShowing(std::string_view path) const;
    /// Whether `Tap` would succeed.
    bool CanTap(std::string_view path) const;
    Object& Find(std::string_view path) const;
    /// The texts on that object and inside it, joined by spaces.
    std::string TextOf(std::string_view path) const;
    /// Null when it is not set.
    nlohmann::json Setting(std::string_view key) const;
    /// The rows of a table file in the writable folder, deciphered.
    nlohmann::json Table(std::string_view file) const;
    /// Writes the frame as PNG, in the place of whatever stands at the name: a link there is replaced, not followed.
    /// Nothing is drawn before the first one.
    void Shot(const std::filesystem::path& file);
    /// What went wrong since the driver was made, in the runs that have ended too.
    std::vector<std::string> Faults() const;

    // ---- Acting. Each runs the few frames that it takes.

    void Tap(std::string_view path);
    /// Gives the path of what took the tap.
    std::optional<std::string> TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// Positive is away from the player, or to the right.
    void Wheel(Vec2 point, Vec2 notches);
    /// Turns the wheel over the scroll views around that object until it is in view.
    void ScrollTo(std::string_view path);
    /// Into the focused field.
    void Type(std::string_view text);
    void PressKey(Key key);
    void Resize(platform::PixelSize size);
    /// The application loses focus, and gets it back with the next input.
    void Blur();

    // ---- Ending

    /// False once the game has quit, by `Quit` or by itself.
    bool IsRunning() const { return run != nullptr; }
    /// As closing the window does.
    void Quit();
    /// Quits if need be, and starts again on the same folder. A refused start throws, and its line is then the failure.
    void Restart();
    /// The message with which the game ended itself, or its start was refused, if it failed.
    const std::string& Failure() const { return failure; }

private:
    void Start();
    GameRun& Running() const;
    void Frame();
    /// Posts the event and runs the frame that handles it.
    void Send(InputEvent event);
    void BringIntoView(const Handle<Object>& target, const Handle<Object>& scrollView);

    Options options;
    OpenSound openSound;
    platform::Viewport viewport;
    std::unique_ptr<GameRun> run;
    std::unique_ptr<platform::Offscreen> offscreen;
    /// The next run's engine starts with no faults, so those of the runs that have ended are kept here.
    std::vector<std::string> endedFaults;
    std::string failure;
    bool hasFocus = true;
};

}  // namespace fc
