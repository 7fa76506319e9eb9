/*
 * Interpolates for 0.8 seconds, one step a frame, then sets the target itself, since the loop
 * stops short of it.
 */
#include "screens/main/making/count_up.h"

#include "engine/time/clock.h"
#include "engine/widgets/text.h"

namespace fc {

Routine CountUp(Text& text, int from, int to) {
    constexpr float kSeconds = 0.8f;
    for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::UnscaledDelta()) {
        text.Set(ToInt(Lerp<double>(from, to, elapsed / kSeconds)));
        co_await NextFrame();
    }
    text.Set(to);
}

}  // namespace fc
