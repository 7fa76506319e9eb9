/// The engine of one run: it is given the devices, steps the frames and clears everything away at its end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace fc {

class SoundOutput;

/// The read-only files that come with the program. Paths are relative and use "/".
class ShippedFiles {
public:
    virtual ~ShippedFiles() = default;
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// The paths of the files directly in `folder`, sorted.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

/// Either may be absent: there are then no resources, or no sound.
struct Devices {
    const ShippedFiles* files = nullptr;
    SoundOutput* sound = nullptr;
};

class Engine {
public:
    explicit Engine(Devices devices = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// One frame: input, first frames, fixed steps, per-frame steps, timers, routines, tweens, layout, late steps and
    /// last a scene load that was asked for. Only a scene that cannot be loaded throws.
    void Step(float seconds);
    /// Runs that much time in frames of 1/30 s.
    void Run(float seconds);

    void SetFocus(bool hasFocus);
    /// Tells the components of a loss of focus and then of the end.
    void NotifyQuit();

    static const Devices& CurrentDevices();
    /// Runs `step` when this engine ends, after its scene: for what a library keeps from one scene to the next, but
    /// not from one run of the game to the next.
    static void AtEnd(Action step);
};

enum class ShadowQuality { Disable, HardOnly, All };

/// What the game asks of the program around it. The main loop reads it every frame.
struct Application {
    static Application& Get();

    void Quit() { wantsToQuit = true; }
    /// Ends the program with a message for the player and a failing exit code.
    void Fail(std::string message);

    int targetFrameRate = 30;
    int vSyncCount = 0;
    int antiAliasing = 0;
    ShadowQuality shadows = ShadowQuality::All;
    bool runInBackground = true;
    bool neverSleep = false;

    bool wantsToQuit = false;
    std::string failure;
};

/// The picture that the game fills, in pixels, with the origin at the bottom left.
class Screen {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    /// The screen less its top inset.
    static Rect SafeArea();

    static void SetSize(Vec2 size);
    static void SetTopInset(float pixels);
    static Event<>& Resized();
};

}  // namespace fc
