/*
 * Turns desktop events into posts to `Input`, keeps the viewport in step with the window and
 * presents the frames that the redraw rule admits. `Update` empties the event queue, and each
 * event wakes the rule; `WantsFrame` then tells whether a frame is worth preparing, and `Render`
 * whether it is worth drawing. Positions go from the desktop's points to window pixels and on to
 * the picture's own pixels.
 */
#include "platform/video/window.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "platform/storage/files.h"
#include "platform/video/display.h"

namespace fc::platform {
namespace {

constexpr PixelSize kAspect{9, 16};
constexpr PixelSize kFallbackSize{540, 960};
constexpr PixelSize kSmallestSize{180, 320};
constexpr float kShareOfDesktop = 0.9f;
constexpr std::string_view kIconFile = "res/App/icon.png";
constexpr int kLargestIcon = 128;
constexpr Vec2 kOutside{-1, -1};

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_KP_PLUS, Key::KeypadPlus},
    {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_w, Key::W},
};

void SetHints() {
    // Left to itself with no desktop, SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The name by which the desktop pairs the window with fourcandles.desktop.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "fourcandles", 0);
    // Unless told otherwise, SDL asks an X11 compositor to stand aside for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front reaches the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then arrive whole as `SDL_TEXTEDITING_EXT`, whose text `Handle` has to
    // free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
}

PixelSize ComfortableSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFallbackSize;
    // Counts how many times 9 by 16 fits. A desktop of 1920 by 1080 leaves 1728 by 972, which
    // makes 192 and 60.75; the smaller, rounded down to 60, gives 540 by 960.
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Vec2(kAspect);
    return kAspect * std::max(FloorToInt(std::min(room.x, room.y)), 1);
}

// Keys not in the table are dropped, as typed text comes by `SDL_TEXTINPUT`. A key held down posts
// a press for each of SDL's repeats.
void PostKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : kKeys) {
        if (code == event.keysym.sym) Input::Post(KeyInput{key, event.state == SDL_PRESSED});
    }
}

Touch::Phase PhaseOf(const SDL_TouchFingerEvent& event) {
    if (event.type == SDL_FINGERDOWN) return Touch::Phase::Began;
    return event.type == SDL_FINGERUP ? Touch::Phase::Ended : Touch::Phase::Moved;
}

}  // namespace

Window::Window(const std::string& title, std::optional<PixelSize> size) {
    // Drawing off screen keeps its driver loaded, and a window opened on that one would never be seen. The game opens
    // its window before it draws off screen; a test that did the other first gives that driver up here.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (driver && std::string_view(driver) == kOffscreenDriver) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // Has to come before the subsystem starts, since SDL picks its driver then.
    SetHints();
    video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    if (!*video) ThrowSdlError("Cannot open a window, as there is no display");

    display = std::make_unique<Display>(title.c_str(), size ? *size : ComfortableSize(),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(display->window.get(), kSmallestSize.x, kSmallestSize.y);
    SetIcon();
    // SDL may begin with text input switched on. Stopping it matches `candidateArea`, which starts
    // out empty.
    SDL_StopTextInput();
}

// Members go in reverse order, so the display is closed while the video subsystem still runs. The
// header only declares both types, so the destructor has to be defined here.
Window::~Window() = default;

void Window::Update() {
    FollowKeyboardFocus();
    FollowApplication();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
        redrawRule.Wake();
    }
}

bool Window::WantsFrame() {
    const bool isUnseen = SDL_GetWindowFlags(display->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    // An unseen window does not ask the rule, so its count of quiet frames stands still meanwhile.
    return !isUnseen && redrawRule.WantsToLook();
}

void Window::Render(const DrawList& frame) {
    if (!redrawRule.Admits(frame, {Vec2(0), PictureSize()})) return;
    display->quads->Render(frame);
    SDL_RenderPresent(display->renderer.get());
    ++framesDrawn;
}

Vec2 Window::PictureSize() const { return display->quads->viewport.size; }

void Window::ShowError(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void Window::SetIcon() {
    std::string why;
    Bitmap icon = Bitmap::Load(Files::ShippedFolder() / kIconFile, 0, why);
    // A window works as well without its icon.
    if (icon.IsEmpty()) return LogWarning("{}", CannotReadPicture(kIconFile, why));
    while (icon.size.x > kLargestIcon) icon = icon.Halved();
    // The surface borrows the icon's pixels, so `icon` must outlive it.
    const Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 0,
                                                                        icon.Pitch(), SDL_PIXELFORMAT_BGRA32));
    SDL_SetWindowIcon(display->window.get(), surface.get());
}

void Window::Handle(const SDL_Event& event) {
    using Type = PointerInput::Type;
    switch (event.type) {
        case SDL_QUIT: wasClosed = true; return;
        case SDL_WINDOWEVENT: return Handle(event.window);
        case SDL_MOUSEMOTION: return Input::Post(PointerInput{Type::Move, ToScreen({event.motion.x, event.motion.y})});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Post(PointerInput{event.button.state == SDL_PRESSED ? Type::Press : Type::Release,
                                            ToScreen({event.button.x, event.button.y})});
        case SDL_MOUSEWHEEL: return Input::Post(WheelInput{{event.wheel.preciseX, event.wheel.preciseY}});
        // SDL reports the first finger as the mouse as well.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& finger = event.tfinger;
            // SDL gives fingers as fractions of the window, hence the product with its size.
            const Vec2 position = ToScreen(Vec2(finger.x, finger.y) * SizeInPoints());
            // Converting both ends and subtracting scales the movement and turns its y upwards,
            // while the picture's offset cancels out.
            const Vec2 before = ToScreen(Vec2(finger.x - finger.dx, finger.y - finger.dy) * SizeInPoints());
            return Input::Post(Touch{finger.fingerId, PhaseOf(finger), position, position - before});
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return Input::Post(TextInput{event.text.text});
        // Text still being composed is marked with `true`, unlike text that has been entered.
        case SDL_TEXTEDITING: return Input::Post(TextInput{event.edit.text, true});
        // SDL leaves this text to the receiver, and it is freed only after the post that reads it.
        case SDL_TEXTEDITING_EXT: Input::Post(TextInput{event.editExt.text, true}); return SDL_free(event.editExt.text);
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus = false; break;
        case SDL_WINDOWEVENT_LEAVE:
            // Moves the pointer off the picture, so that it no longer rests where it left. A held
            // pointer stays, as a drag may go on outside the window.
            if (!Input::IsPointerHeld()) Input::Post(PointerInput{PointerInput::Type::Move, kOutside});
            break;
        default:
            // Whatever else befalls the window may have changed its size or wiped what it showed.
            display->quads->viewport = Viewport::In(display->SizeInPixels());
            redrawRule.Forget();
    }
}

void Window::FollowKeyboardFocus() {
    const std::optional<Rect> wanted = Input::Focus() ? std::optional(Input::Focus()->CandidateArea()) : std::nullopt;
    if (wanted == candidateArea) return;
    // Text input starts or stops only when focus comes or goes; a field that merely moves just
    // gets a new rectangle below.
    if (wanted.has_value() != candidateArea.has_value()) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    candidateArea = wanted;
    if (!wanted) return;

    // SDL wants the rectangle in points, while the viewport reckons in pixels. With two pixels to
    // a point the factor is 0.5.
    const Vec2 pointsPerPixel = SizeInPoints() / Vec2(display->SizeInPixels());
    const Rect area = display->quads->viewport.ToWindow(*wanted);
    const Vec2 corner = area.min * pointsPerPixel;
    const Vec2 size = area.Size() * pointsPerPixel;
    SDL_Rect rect{ToInt(corner.x), ToInt(corner.y), ToInt(size.x), ToInt(size.y)};
    SDL_SetTextInputRect(&rect);
}

void Window::FollowApplication() {
    const Application& application = Application::Get();
    // Runs at each update, which costs little: SDL does nothing when the screen saver is already
    // in the state asked for.
    application.neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (waitsForVSync == (application.vSyncCount > 0)) return;
    // The two are known to differ here, so flipping brings the flag in line with the game's wish.
    waitsForVSync = !waitsForVSync;
    SDL_RenderSetVSync(display->renderer.get(), waitsForVSync);
}

Vec2 Window::ToScreen(Vec2 point) const {
    const Vec2 pixelsPerPoint = Vec2(display->SizeInPixels()) / SizeInPoints();
    // The half aims at the middle of a point: with two pixels to a point, point 10 covers pixels
    // 20 and 21 and becomes 21, the line between them.
    return display->quads->viewport.ToScreen((point + 0.5f) * pixelsPerPoint);
}

Vec2 Window::SizeInPoints() const {
    // Stays at 1 if SDL cannot answer, since callers divide by the result.
    PixelSize size{1};
    SDL_GetWindowSize(display->window.get(), &size.x, &size.y);
    return size;
}

}  // namespace fc::platform
