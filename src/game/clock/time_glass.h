/// The hourglass of the top bar: it holds the `SpriteAnimator` or `Animator` of its object still during a pause.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class TimeGlass : public Component {
private:
    void OnFrame() override;
};

}  // namespace fc
