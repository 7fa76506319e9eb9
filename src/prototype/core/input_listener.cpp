/*
 * Once the frame's other work is done, the pointer moves or zooms the main camera. A mouse drag
 * moves it directly. On a touch device one finger pans along a single axis and leaves its last
 * step in lastMoveSpeed; lifting it sets deceleration, and Glide then wears that step down frame
 * by frame. While isTwing is set, a new touch does not pan.
 */
#include "prototype/core/input_listener.h"

#include "engine/graphics/canvas.h"
#include "engine/time/clock.h"

namespace fc::prototype {
namespace {

constexpr Rect kEdges = PCGameInput::kEdges;
constexpr int kX = 0;
constexpr int kY = 1;

constexpr float kUnitsPerMousePixel = 0.02f;
constexpr float kUnitsPerTouchPixel = 0.2f;
constexpr float kZoomStep = 0.5f;
constexpr float kNearestZoom = 5;
constexpr float kFarthestZoom = 12;

}  // namespace

void InputListener::OnFirstFrame() {
    // The flag must be settled before the first frame: OnLateFrame asks it again, but the input
    // chosen here stays.
    if (PlatformUtil::isTouchDevice) {
        gameInput = std::make_unique<SingleTouchGameInput>();
    } else {
        gameInput = std::make_unique<PCGameInput>();
    }
}

void InputListener::OnLateFrame() {
    const auto camera = Camera::Main();
    if (!camera) return;

    if (!PlatformUtil::isTouchDevice) {
        // Starting each drag from the press keeps the pointer's travel between drags out of the
        // first step.
        if (gameInput->IsClickDown() || gameInput->IsClickUp()) lastPosition = gameInput->MousePos();
        if (gameInput->IsMove()) PanByMouse(camera->Self());
        return;
    }
    if (gameInput->IsClickUp()) {
        deceleration = Vec2(PCGameInput::kCameraMoveSpeed);
        isTwing = true;
    }
    Glide(camera->Self().anchoredPosition);
    if (gameInput->IsMove() && !isTwing) PanByTouch(camera->Self().anchoredPosition);
    if (gameInput->TouchCount() >= 2) Pinch(*camera);
}

void InputListener::Glide(Vec2& camera) {
    for (const int axis : {kX, kY}) {
        // A step below 0.5 ends the glide on its axis, or keeps one from starting: 4 pixels in the
        // last frame make a step of 0.4, and the camera stops with the finger.
        if (std::abs(lastMoveSpeed[axis]) < PCGameInput::kEdgeWith) lastMoveSpeed[axis] = deceleration[axis] = 0;
    }
    isTwing = deceleration != Vec2(0);
    if (!isTwing) return;

    const int axis = deceleration.x != 0 ? kX : kY;
    float& step = lastMoveSpeed[axis];
    // The loss is capped at the step itself, so the step can reach zero but not change sign. A
    // step of 1 loses 0.5 in a second.
    step -= std::copysign(std::min(std::abs(step), deceleration[axis] * Time::Delta()), step);
    isTwing = camera[axis] > kEdges.min[axis] && camera[axis] < kEdges.max[axis];
    if (!isTwing) step = 0;
    camera[axis] += step;
}

void InputListener::PanByMouse(Object& camera) {
    const Vec2 way = gameInput->MousePos() - std::exchange(lastPosition, gameInput->MousePos());
    const Vec2 to = camera.WorldPosition() - way * mouseSpeed * kUnitsPerMousePixel;
    // A step that would leave the limits on either axis is dropped whole.
    if (to.x >= kEdges.min.x && to.x <= kEdges.max.x && to.y >= kEdges.min.y && to.y <= kEdges.max.y) {
        camera.SetWorldPosition(to);
    }
}

void InputListener::PanByTouch(Vec2& camera) {
    const Vec2 way = Input::Touches().front().delta;
    const int axis = std::abs(way.x) > std::abs(way.y) ? kX : kY;
    const bool canRise = camera[axis] < kEdges.max[axis];
    const bool canFall = camera[axis] > kEdges.min[axis];
    const bool rises = axis == kX ? way.x < 0 && canRise : !(way.y > 0 && canFall);

    // Glide prefers x when both axes have speed, so an old sideways step would otherwise win over
    // a later vertical pan.
    lastMoveSpeed[1 - axis] = 0;
    if (!(rises ? canRise : canFall)) return;
    const float step = std::abs(way[axis]) * kUnitsPerTouchPixel * PCGameInput::kCameraMoveSpeed;
    lastMoveSpeed[axis] = rises ? step : -step;
    camera[axis] += lastMoveSpeed[axis];
}

void InputListener::Pinch(Camera& camera) {
    const Touch& first = Input::Touches()[0];
    const Touch& second = Input::Touches()[1];
    if (first.phase != Touch::Phase::Moved || second.phase != Touch::Phase::Moved) return;

    const Vec2 gap = first.position - second.position;
    // Taking back both deltas gives the gap of the frame before. Fingers at 100 and 40 that moved
    // by 10 and -10 were 40 apart and are now 60, so the spread is 20 and the view narrows by 0.5.
    const float spread = Length(gap) - Length(gap - first.delta + second.delta);
    const float size = camera.orthographicSize - std::copysign(kZoomStep, spread);
    // Both limits are exclusive: from 5.5 the step to 5 is refused. A spread of zero must be
    // tested, as copysign would still give it a full step.
    if (spread != 0 && size > kNearestZoom && size < kFarthestZoom) camera.orthographicSize = size;
}

}  // namespace fc::prototype
