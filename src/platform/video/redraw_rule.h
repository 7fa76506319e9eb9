/// Decides which frames are worth drawing. Something in the workshop always flickers, so a game left waiting at a
/// window would never rest: what shows only dimly behind the window stops being redrawn once the window is still.
#pragma once

#include "engine/graphics/draw_list.h"

namespace fc::platform {

class RedrawRule {
public:
    /// Long enough for whatever slides or fades behind the window to get where it is going.
    static constexpr int kFramesToSettle = 90;

    /// Asked once a frame. While nothing has changed for a while, most frames need not even be painted and compared.
    bool WantsToLook();
    /// A frame that is admitted counts as shown from then on.
    bool Admits(const DrawList& frame, const Rect& screen);
    /// The screen no longer holds the last frame.
    void Forget() { isStale = true; }
    /// The player has done something, whose effect must show at once.
    void Wake() { quietFrames = 0; }

private:
    DrawList shown;
    bool isStale = true;
    int framesLeft = 0;
    long quietFrames = 0;
};

}  // namespace fc::platform
