/*
 * Steers the hole of a spotlight so that it closes on one target and follows it. Choosing a target
 * only resets the hole's size to the screen's diagonal; the late frame then shrinks that size
 * towards the target's bounds and rewrites the hole. Without a target the late frame leaves the
 * hole alone, so a size set directly lasts only then. The touch filter reads the same target.
 */
#include "screens/main/tutorial/rect_mask_control.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/effects.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"
#include "engine/widgets/control.h"
#include "game/ports/tutorial.h"

namespace fc {

void RectMaskControl::DeclareFields(Fields& fields) {
    fields("targets", targets);
    fields("pointer", pointer);
    fields("shrinkTime", shrinkTime);
}

void RectMaskControl::OnCreate() {
    // True means that the mask takes the touch. The test uses the target's real bounds, not the
    // shrinking hole, so the target answers before the hole has closed.
    Get<Spotlight>().touchFilter = [this](Vec2 point) { return !target || !ScreenRect(*target).Contains(point); };
}

void RectMaskControl::SetCurTarget(Object& newTarget) {
    target = newTarget;
    halfSize = Vec2(ScreenLength());
    // Speed left over from the previous target would distort the start of the new shrink.
    shrinkVelocity = Vec2(0);
}

void RectMaskControl::SetCurTarget() {
    Get<Spotlight>().SetEnabled(true);
    // Past the end the old target stays, so a further call replays the shrink on it.
    if (curIdx < static_cast<int>(targets.size())) target = targets.at(curIdx);
    ++curIdx;
    LogInfo("SetCurTarget curIdx : {}", curIdx);
    if (target) SetCurTarget(*target);
}

void RectMaskControl::ResetTarget(float x, float y) {
    Rect& hole = Get<Spotlight>().hole;
    hole = Rect::Around(hole.Centre(), 2.0f * Vec2(x, y));
}

void RectMaskControl::CurTargetDone() {
    Get<Spotlight>().SetEnabled(false);
    target = nullptr;
}

void RectMaskControl::Cover() {
    target = nullptr;
    Rect& hole = Get<Spotlight>().hole;
    hole = Rect::Around(hole.Centre(), 2.0f * Vec2(ScreenLength()));
}

void RectMaskControl::GuideTo(Object& control) {
    Self().SetActive(!Tutorial::IsAccomplished());
    if (!Self().IsActive()) return;
    Self().SetAsLastSibling();
    SetCurTarget(control);
}

float RectMaskControl::ScreenLength() const { return Length(Screen::Size() / ToScreen(Self()).Scale()); }

Rect RectMaskControl::TargetRect() const { return ToScreen(Self()).Inverse().Bounds(ScreenRect(*target)); }

void RectMaskControl::OnLateFrame() {
    if (pointer) pointer->SetActive(target && target->TryGet<Control>());
    if (!target) return;

    const Rect wanted = TargetRect();
    for (const int axis : {0, 1}) {
        // Unscaled time lets the hole close even while game time is slowed or stopped.
        halfSize[axis] = SmoothDamp(halfSize[axis], wanted.Size()[axis] / 2, shrinkVelocity[axis], shrinkTime,
                                    Time::UnscaledDelta());
    }
    Get<Spotlight>().hole = Rect::Around(wanted.Centre(), 2.0f * halfSize);
    if (pointer) PointAt(wanted);
}

void RectMaskControl::PointAt(const Rect& place) const {
    // Near the foot of the screen there is no room below, so the hand comes from above.
    constexpr float kLowPart = 0.15f;
    constexpr float kHalfTurn = 180;
    // On a screen 1000 high, a target whose lower edge is under 150 gets the turned hand near its
    // top.
    const bool isLow = ScreenRect(*target).min.y < Screen::Height() * kLowPart;
    pointer->rotation = isLow ? kHalfTurn : 0;
    pointer->SetLocalPosition(place.At({0.5f, isLow ? 0.9f : 0.1f}));
}

}  // namespace fc
