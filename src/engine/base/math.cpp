/*
 * Steps a damped spring and builds, bounds and inverts plane maps, keeping no state of its own.
 */
#include "engine/base/math.h"

namespace fc {

// Uses the closed-form solution, so long steps do not overshoot from rest. From 0 to 10 at rest,
// with smoothTime 1 and deltaTime 0.5, it returns about 2.64 and sets velocity to about 7.36,
// which the caller passes back next time.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    constexpr float kShortestTime = 0.0001f;
    const float omega = 2 / std::max(smoothTime, kShortestTime);
    const float decay = std::exp(-omega * deltaTime);
    const float gap = current - target;
    const float drift = (velocity + omega * gap) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return target + (gap + drift) * decay;
}

Affine Affine::From(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values make turned or mirrored sides add up: a 4 by 2 rectangle turned 90 degrees
    // gives about 2 by 4.
    const Vec2 extent{std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                      std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)};
    return Rect::Around((*this)(rect.Centre()), extent);
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverted axes, so it comes after them.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace fc
