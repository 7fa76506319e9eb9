/// The curves that a tween can follow.
#pragma once

namespace fc {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Maps 0 to 0 and 1 to 1; some curves overshoot in between.
float Eased(Ease ease, float t);

}  // namespace fc
