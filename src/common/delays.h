/// Routines that call an action some frames later, once they are started on a component.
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

}  // namespace fc
