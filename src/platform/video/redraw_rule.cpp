/*
 * Compares each frame with the last one admitted: a change of background or foreground is drawn at
 * once and allows 90 more changed frames, which changes behind the window then use up.
 */
#include "platform/video/redraw_rule.h"

#include <span>
#include <utility>

#include "platform/video/quad_geometry.h"

namespace fc::platform {
namespace {

constexpr float kLeastDimming = 0.7f;
constexpr int kFramesUntilDozing = 30;
constexpr int kDozingLookEvery = 4;

bool DimsAll(const Quad& quad, const Rect& screen) {
    return !quad.sprite && !quad.glyph && IsAsOpaqueAs(quad, kLeastDimming) && Holds(PlaceOf(quad), screen);
}

/// From the last quad that dims the whole screen on; all of them when none does.
std::span<const Quad> Foreground(const DrawList& frame, const Rect& screen) {
    size_t first = frame.quads.size();
    while (first > 0 && !DimsAll(frame.quads[--first], screen)) continue;
    return std::span(frame.quads).subspan(first);
}

}  // namespace

// Says yes up to the 29th quiet frame, then only at the 32nd, 36th, 40th and so on.
bool RedrawRule::WantsToLook() { return ++quietFrames < kFramesUntilDozing || quietFrames % kDozingLookEvery == 0; }

bool RedrawRule::Admits(const DrawList& frame, const Rect& screen) {
    if (std::exchange(isStale, false) || frame.background != shown.background ||
        !std::ranges::equal(Foreground(frame, screen), Foreground(shown, screen))) {
        framesLeft = kFramesToSettle;
    } else if (framesLeft == 0 || frame == shown) {
        return false;
    } else {
        --framesLeft;
    }
    // A frame turned away is not kept, so the next is still compared with the last one drawn.
    shown = frame;
    Wake();
    return true;
}

}  // namespace fc::platform
