/// The package's odds and ends: routines for code with no component of its own, waits, formatting, JSON and gzip.
#pragma once

#include "common/behaviour_singleton.h"
#include "common/delays.h"
#include "common/format.h"
#include "common/json.h"

namespace fc::package {

template <class T>
class BehaviourSingleton : public fc::BehaviourSingleton<T> {
public:
    static std::string SurplusMessage() { return TypeName(typeid(T)) + "More than 1!"; }
};

/// Runs the routines of one key, so that they can be stopped together.
class RoutineRunnerHelper : public Component {};

namespace RuntimeUtilities {

/// An empty key means the default runner. The `...Method` operations only make a routine; `Run` starts it.
class RoutineRunner : public BehaviourSingleton<RoutineRunner>, public FrameDelays {
public:
    static RoutineHandle Run(Routine routine) { return Run("", std::move(routine)); }
    static RoutineHandle Run(const std::string& key, Routine routine);
    static void StopAll(const std::string& key = {});
    /// Stops the routines of every runner.
    static void StopAllCo();

    /// With 0 seconds the action runs inside the call that starts the routine.
    static Routine DelaySecondMethod(int seconds, Action action);
    /// Waits at least one frame.
    static Routine DelaySecondMethod(float seconds, Action action);
};

struct WaitFor : UsualWaits {
    static Wait Second_0_1() { return WaitSeconds(0.1f); }
    static Wait Second_0_1_5() { return WaitSeconds(0.15f); }
    static Wait Second_0_2() { return WaitSeconds(0.2f); }
    static Wait Second_0_4() { return WaitSeconds(0.4f); }
    static Wait Second_1_5() { return WaitSeconds(1.5f); }
    static Wait Second_10() { return WaitSeconds(10); }
    static Wait RealtimeSecond_0_0_3() { return WaitUnscaledSeconds(0.03f); }
};

using Json = JsonText;
using Text = TextFormat;

struct Path {
    /// The folder for the application's private files, with no trailing "/".
    static std::string GetProtectPath();
};

struct Zip {
    static bool IsGZipHeader(std::string_view bytes) { return bytes.starts_with("\x1f\x8b"); }
    static std::string Compress(std::string_view bytes);
    /// Throws when the bytes are damaged or would unpack to more than `maxSize`.
    static std::string Decompress(std::string_view bytes, size_t maxSize);
};

}  // namespace RuntimeUtilities
}  // namespace fc::package
