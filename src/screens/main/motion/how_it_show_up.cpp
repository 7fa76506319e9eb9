/*
 * Starts tweens that slide, shake or scale an object. A slide first sets the object off to one
 * side, a shake puts it at a fixed spot afterwards, and UIAnim picks the property to change by
 * type. The short overloads fill in arguments and pass on to the full ones.
 */
#include "screens/main/motion/how_it_show_up.h"

#include "game/ports/screen_state.h"

namespace fc {
namespace {

constexpr float kShakeSeconds = 1.5f;

Vec2 DirectionOf(UISide side) {
    switch (side) {
        case UISide::Left: return {-1, 0};
        case UISide::Right: return {1, 0};
        case UISide::Top: return {0, 1};
        case UISide::Bottom: return {0, -1};
        default: return {0, 0};
    }
}

}  // namespace

Tween HowItShowUp::ShakeUp(Object& object, Vec2 enPos, Action then) {
    return Tweener(object).ShakePosition(object, kShakeSeconds).SetUnscaled().OnComplete([=, &object] {
        object.anchoredPosition = enPos;
        if (then) then();
    });
}

void HowItShowUp::ShakeUpDelay(Object& object, Vec2 enPos, Action then, float actionDelayTime) {
    // The delay begins after the shake: with 0.5 s, `then` runs about 2 s after the call.
    ShakeUp(object, enPos, [=, &object] { Tweener(object).Delay(actionDelayTime, then).SetUnscaled(); });
}

void HowItShowUp::ShowUp(Object& object, float seconds, float offset, UISide side, Action then,
                         std::optional<Vec2> endPos) {
    ScreenState::isShowing = true;
    // Read before the offset is added, or the default end would be the displaced place. From x =
    // 0, an offset of 300 on the left starts the object at -300 and slides it back to 0.
    const Vec2 end = endPos.value_or(object.LocalPosition());
    object.anchoredPosition += DirectionOf(side) * offset;
    Tweener(object).LocalMove(object, end, seconds).SetUnscaled().OnComplete([then] {
        ScreenState::isShowing = false;
        if (then) then();
    });
}

void HowItShowUp::ShowUp(Object& object, float seconds, Vec2 endPos, Action then) {
    // With no side and no offset, the slide starts where the object stands.
    ShowUp(object, seconds, 0, UISide::Default, std::move(then), endPos);
}

void HowItShowUp::UIAnim(Object& object, float seconds, float endNum, UIAnimType type, Action then,
                         std::optional<Vec2> endScale) {
    const Tweener animate(object);
    if (type == UIAnimType::ScaleOutX_Sliced) {
        animate.Width(object, endNum, seconds).SetUnscaled().OnComplete(std::move(then));
    } else if (type == UIAnimType::ScaleOutX) {
        animate.ScaleX(object, endNum, seconds).SetEase(Ease::Linear).SetUnscaled().OnComplete(std::move(then));
    } else if (type == UIAnimType::ScaleOut) {
        // The goal is taken before the scale is set to zero below; in the other order the default
        // goal would be zero too.
        animate.Scale(object, endScale.value_or(object.scale), seconds).SetUnscaled();
        object.scale = Vec2(0);
    }
}

void HowItShowUp::UIAnim(Object& object, float seconds, UIAnimType type, Action then) {
    UIAnim(object, seconds, 1, type, std::move(then));
}

}  // namespace fc
