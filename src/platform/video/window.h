/// The game's window on the desktop: it shows frames, and posts what the player does to the engine's input.
#pragma once

#include <memory>
#include <optional>

#include "platform/video/redraw_rule.h"
#include "platform/video/viewport.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace fc::platform {

struct Display;
class SdlSubsystem;

class Window : public Renderer {
public:
    /// With no size it takes the largest 9:16 that fits the desktop comfortably. Throws when there is no desktop.
    Window(const std::string& title, std::optional<PixelSize> size);
    ~Window() override;

    /// Handles all that has happened since the last frame, and follows the game's wishes for keyboard and display.
    void Update();
    /// Asked once a frame: false while the window is out of sight, and mostly while its picture rests.
    bool WantsFrame();
    /// Does nothing for a frame that is not worth drawing; see `RedrawRule`.
    void Render(const DrawList& frame) override;

    long FramesDrawn() const { return framesDrawn; }
    Vec2 PictureSize() const;
    bool HasFocus() const { return hasFocus; }
    bool WasClosed() const { return wasClosed; }

    /// Waits until the player has read it. It works with no window too.
    static void ShowError(const std::string& title, const std::string& message);

private:
    void SetIcon();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void FollowKeyboardFocus();
    void FollowApplication();
    /// From the units in which the desktop measures the window.
    Vec2 ToScreen(Vec2 point) const;
    Vec2 SizeInPoints() const;

    std::unique_ptr<SdlSubsystem> video;
    std::unique_ptr<Display> display;
    RedrawRule redrawRule;
    long framesDrawn = 0;
    bool hasFocus = true;
    bool wasClosed = false;
    bool waitsForVSync = false;
    std::optional<Rect> candidateArea;
};

}  // namespace fc::platform
