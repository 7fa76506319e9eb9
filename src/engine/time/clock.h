/// The time of the running frame. Scaled time follows the time scale; unscaled time never stops.
#pragma once

namespace fc {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    static float Delta();
    static float UnscaledDelta();
    /// Seconds since the start.
    static double Now();
    static double UnscaledNow();
    static long FrameCount();

    static float Scale();
    /// Takes effect from the next frame; a negative scale counts as 0.
    static void SetScale(float scale);

    /// For the engine: opens a frame and tells how many fixed steps fall into it.
    static int BeginFrame(float seconds);
    static void Reset();
};

/// Frame lengths are rounded, so a wait counts as over when it is this close to its end.
inline constexpr double kTimeTolerance = 1e-4;

}  // namespace fc
