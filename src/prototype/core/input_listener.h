/// Pans the main camera within fixed limits, lets it glide on after a flick, and zooms it by a pinch.
#pragma once

#include "prototype/core/game_input.h"
#include "prototype/core/singleton.h"

namespace fc {
class Camera;
}

namespace fc::prototype {

class InputListener : public AllScenesSingleton<InputListener> {
public:
    Vec2 mouseSpeed{1};

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void Glide(Vec2& camera);
    void PanByMouse(Object& camera);
    void PanByTouch(Vec2& camera);
    static void Pinch(Camera& camera);

    std::unique_ptr<IGameInput> gameInput;
    Vec2 lastPosition{0};
    /// The camera's step in one frame of a touch pan or a glide.
    Vec2 lastMoveSpeed{0};
    Vec2 deceleration{0};
    bool isTwing = false;
};

}  // namespace fc::prototype
