/*
 * Offers two shakes of the main camera's object: a coroutine that places it at random points
 * around its start, and a chain of engine animations. Without a main camera neither starts.
 */
#include "prototype/core/camera_shock.h"

#include "engine/base/random.h"
#include "engine/graphics/canvas.h"
#include "engine/time/clock.h"

namespace fc::prototype {
namespace {

constexpr float kJitterRadius = 0.5f;
constexpr Shake kJolt{.strength = 5};
constexpr Shake kTilt{.strength = 3.5f};
constexpr float kRumbleSeconds = 4.5f;
constexpr float kAftershockSeconds = 0.5f;
constexpr float kTiltSeconds = 2.5f;

}  // namespace

void CameraShock::Shock(float seconds) {
    LogInfo("You R Shocked!");
    jitter.Stop();
    if (const auto camera = Camera::Main()) jitter = StartRoutine(Jitter(camera->Self(), seconds));
}

Routine CameraShock::Jitter(Handle<Object> camera, float seconds) {
    const Vec2 initPosition = camera->anchoredPosition;
    const double end = Time::Now() + seconds;
    // The handle is tested again after each wait, since the camera may be destroyed in between.
    while (camera && Time::Now() < end) {
        const float reach = Random::Looks().Range(0.0f, kJitterRadius);
        const float degrees = Random::Looks().Range(0.0f, 360.0f);
        // Each point is counted from the start position, so offsets don't add up. A reach of 0.3
        // at 180 degrees puts the camera 0.3 to the left.
        camera->anchoredPosition = Affine::From(initPosition, Vec2(reach), degrees)({1, 0});
        co_await NextFrame();
    }
    if (camera) camera->anchoredPosition = initPosition;
}

void CameraShock::ShockEx() {
    if (!Camera::Main()) return;
    Object& camera = Camera::Main()->Self();
    // The aftershock follows the rumble, 4.5 + 0.5 = 5 seconds in all, while the tilt runs
    // alongside for the first 2.5.
    Animate().ShakePosition(camera, kRumbleSeconds, kJolt).OnComplete([this, &camera] {
        Animate().ShakePosition(camera, kAftershockSeconds, kJolt).SetEase(Ease::InSine);
    });
    Animate().ShakeRotation(camera, kTiltSeconds, kTilt);
}

}  // namespace fc::prototype
