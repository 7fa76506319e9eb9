/*
 * Sets the speed of whichever animators the object has in each frame, 0 while
 * TimeController::isStop holds and 1 otherwise.
 */
#include "game/clock/time_glass.h"

#include "engine/graphics/animator.h"
#include "engine/graphics/sprite_animator.h"
#include "game/clock/time_controller.h"

namespace fc {

void TimeGlass::OnFrame() {
    const float speed = TimeController::isStop ? 0 : 1;
    if (const auto frames = Self().TryGet<SpriteAnimator>()) frames->speed = speed;
    if (const auto motion = Self().TryGet<Animator>()) motion->speed = speed;
}

}  // namespace fc
