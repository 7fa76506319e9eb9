/// The stock ways in which windows slide in, unroll and shake. All run on unscaled time and end with their object.
#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/time/tween.h"

namespace fc {

enum class UISide { Default, Mid, Left, Right, Top, Bottom };
enum class UIAnimType { None, ScaleOut, ScaleIn, ScaleOutX, ScaleOutX_Sliced };

class HowItShowUp {
public:
    /// Shakes for 1.5 s and leaves the object at the anchored position `enPos`.
    static Tween ShakeUp(Object& object, Vec2 enPos, Action then = {});
    static void ShakeUpDelay(Object& object, Vec2 enPos, Action then, float actionDelayTime);

    /// Slides from `offset` away on that side to the local position `endPos`, by default where the object stands.
    /// `ScreenState::isShowing` is set meanwhile.
    static void ShowUp(Object& object, float seconds, float offset, UISide side, Action then = {},
                       std::optional<Vec2> endPos = {});
    static void ShowUp(Object& object, float seconds, Vec2 endPos, Action then = {});

    /// `ScaleOutX` takes the horizontal scale to `endNum` and `ScaleOutX_Sliced` the width; only these two call back.
    /// `ScaleOut` grows the object from nothing to `endScale`, by default its present scale.
    static void UIAnim(Object& object, float seconds, float endNum, UIAnimType type, Action then = {},
                       std::optional<Vec2> endScale = {});
    static void UIAnim(Object& object, float seconds, UIAnimType type, Action then = {});
};

}  // namespace fc
