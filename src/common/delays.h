/// Routines that call an action some frames later, once they are started on a component, and the usual waits.
#pragma once

#include "engine/time/routine.h"

namespace fc {

struct FrameDelays {
    /// With 0 frames the action runs inside the call that starts the routine.
    static Routine DelayFrameMethod(int frames, Action action) {
        if (frames > 0) co_await WaitFrames(frames);
        action();
    }

    static Routine NextFrameMethod(Action action) { return DelayFrameMethod(1, std::move(action)); }
};

/// The usual waits, in scaled time.
struct UsualWaits {
    /// Routines resume after the per-frame steps, so this holds until that point of the next frame.
    static Wait EndOfFrame() { return NextFrame(); }
    static Wait Second_0_5() { return WaitSeconds(0.5f); }
    static Wait Second_0_8() { return WaitSeconds(0.8f); }
    static Wait Second_1() { return WaitSeconds(1); }
    static Wait Second_2() { return WaitSeconds(2); }
    static Wait Second_60() { return WaitSeconds(60); }
};

}  // namespace fc
