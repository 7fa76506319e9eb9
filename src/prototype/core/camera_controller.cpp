/*
 * Turns touches, mouse and wheel into camera movement. In the map camera, input during the frame
 * only changes the wanted position and the distance; the late step then writes both to the object
 * and its camera. The fixed step derives the vertical limits from the distance. The simpler
 * controller moves its own object directly and keeps no state between frames.
 */
#include "prototype/core/camera_controller.h"

#include "engine/graphics/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"
#include "prototype/windows/world_map.h"

namespace fc::prototype {
namespace {

/// Half the height of the view at distance 1, for a field of view of 60 degrees.
constexpr float kHalfViewPerDistance = 0.57735f;
/// One notch of the wheel, and one pixel of the mouse's way, on their input axes.
constexpr float kAxisPerStep = 0.1f;

// The lower limit is applied last, so it wins if the limits are reversed. That matters for y,
// which starts with -4.13 as its minimum and -4.15 as its maximum until the first fixed step.
Vec2 Clamped(Vec2 point, const Rect& limits) {
    return {std::max(limits.min.x, std::min(point.x, limits.max.x)),
            std::max(limits.min.y, std::min(point.y, limits.max.y))};
}

}  // namespace

// The vertical limits are left out, since each fixed step overwrites them.
void CameraControllerEx::DeclareFields(Fields& fields) {
    fields("distance", distance);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields("scaleFactor", scaleFactor);
    fields("spd", spd);
    fields("useMouse", useMouse);
    fields("xMin", xMin);
    fields("xMax", xMax);
}

void CameraControllerEx::OnCreate() {
    BecomeInstance();
    // Starts from where the object was placed; otherwise the first late frame would move it to the
    // origin.
    cameraOffset = Self().WorldPosition();
}

void CameraControllerEx::OnFrame() {
    FollowTouches();
    if (useMouse) FollowMouse();
}

void CameraControllerEx::OnLateFrame() {
    Self().SetWorldPosition(cameraOffset);
    Get<Camera>().orthographicSize = distance * kHalfViewPerDistance;
    cameraOffset = Clamped(cameraOffset, {{xMin, yMin}, {xMax, yMax}});
}

// Fitted to the map, so that a wider view has less room to move.
void CameraControllerEx::YAxisUpdate() {
    // Distance 10 gives a y range of about -4.65 to -1.86, distance 15 one of about -4.27 to
    // -3.98.
    yMax = (distance - 6.8f) / -2.35294f - 0.5f;
    yMin = (distance - 71.984f) / 13.333333f;
}

void CameraControllerEx::FollowTouches() {
    const auto& touches = Input::Touches();
    if (touches.empty()) return;
    const Touch& first = touches.front();
    if (touches.size() == 1) {
        // The anchor is also reset when one of two fingers lifts, or the view would jump by the
        // gap between the old anchor and the remaining finger.
        if (first.phase == Touch::Phase::Began || !isSingleFinger) lastSingleTouchPosition = first.position;
        if (first.phase == Touch::Phase::Moved) MoveCamera(first.position);
    } else if (isSingleFinger) {
        // Runs once, as a second finger joins the first, so that the zoom measures from where the
        // two fingers met.
        oldPositions = {first.position, touches[1].position};
    }
    isSingleFinger = touches.size() == 1;
}

void CameraControllerEx::FollowMouse() {
    Approach(Input::WheelDelta().y * kAxisPerStep);
    const Vec2 pointer = Input::PointerPosition();
    if (Input::WasPointerPressed()) {
        // Anchoring before the move below makes the first step of a drag zero.
        lastSingleTouchPosition = pointer;
        LogInfo("GetMouseButtonDown:({}, {})", pointer.x, pointer.y);
    }
    if (Input::IsPointerHeld()) MoveCamera(pointer);
}

void CameraControllerEx::MoveCamera(Vec2 screenPoint) {
    // The way is measured one unit behind the eye, where it is mirrored; the camera's y is negative, which undoes that.
    const Vec2 pixels = screenPoint - std::exchange(lastSingleTouchPosition, screenPoint);
    const Vec2 way = -pixels * (2 * kHalfViewPerDistance / Screen::Height());
    // With a screen 1000 pixels high, y at -4 and spd 2.5, a drag of 100 pixels to the right moves
    // the camera about 1.15 to the left.
    cameraOffset -= way * Self().WorldPosition().y * spd;
}

void CameraControllerEx::SetCameraPos() {
    if (!theSelectedBtn) return;
    // Near the edge of the map the limits win, so the button may stay off the middle. Only x
    // changes.
    cameraOffset.x = std::max(xMin, std::min(theSelectedBtn->WorldPosition().x, xMax));
    theSelectedBtn->Get<MapItem>().PlayEffect();
}

void CameraControllerEx::ScaleCamera() {
    const auto& touches = Input::Touches();
    if (touches.size() < 2) return;
    const auto before = std::exchange(oldPositions, {touches[0].position, touches[1].position});
    // Fingers that spread from 200 to 260 pixels apart in a frame of 0.02 seconds give a way of
    // 1.2, which brings the camera closer.
    Approach((Length(oldPositions[0] - oldPositions[1]) - Length(before[0] - before[1])) * Time::Delta());
}

void CameraControllerEx::Approach(float way) {
    distance = std::max(minDistance, std::min(distance - way * scaleFactor, maxDistance));
}

void CameraController::OnFrame() {
    constexpr Rect kLimits{{-9.9f, -5.33f}, {9.9f, 2}};
    constexpr float kTouchFactor = 0.01f;
    constexpr float kMouseFactor = 0.5f;

    // The limits are applied to the position before this frame's drag, which is added afterwards.
    Vec2 position = Clamped(Self().WorldPosition(), kLimits);
    if (!Input::Touches().empty()) {
        position -= Input::Touches().front().delta * kTouchFactor;
    } else if (Input::IsPointerHeld()) {
        position -= Input::PointerDelta() * kAxisPerStep * kMouseFactor;
    }
    Self().SetWorldPosition(position);
}

}  // namespace fc::prototype
