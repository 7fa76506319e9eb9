/// Decides whether game time runs in this frame, and brings the timers, the time scale and the staff into line.
#pragma once

namespace fc {

void ApplyPauseRule();

}  // namespace fc
