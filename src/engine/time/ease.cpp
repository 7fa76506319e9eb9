#include "engine/time/ease.h"

#include "engine/base/math.h"

namespace fc {
namespace {

// Each family is given by its ease-in; the other two forms are mirrored from it.

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }

float Quad(float t) { return t * t; }

float Cubic(float t) { return t * t * t; }

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kDecay = 10;
    return std::exp2(kDecay * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Four arcs, each half as wide as the next; the last is cut at its top.
float Bounce(float t) {
    constexpr float kLastHalfWidth = 1 / 2.75f;
    float centre = 1;
    float halfWidth = kLastHalfWidth;
    for (int arc = 1; arc < 4 && t < centre - halfWidth; ++arc) {
        centre -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return (Quad(halfWidth) - Quad(t - centre)) / Quad(kLastHalfWidth);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);

    constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic, Back, Elastic, Bounce};
    enum Form { In, Out, InOut, FormCount };
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto easeIn = kFamilies[index / FormCount];
    switch (index % FormCount) {
        case In: return easeIn(t);
        case Out: return 1 - easeIn(1 - t);
        default: return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
}

}  // namespace fc
