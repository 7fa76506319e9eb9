/// The two controls that spend the player's free ratio points.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class Slider;
class Toggle;

/// The bars of the plan's last step. What they hold is stored at once, and stays from plan to plan.
class MRatio : public Component {
private:
    void OnCreate() override;
    void OnEnable() override { ResetSliderInfo(); }

    void ResetSliderInfo();
    void OnSlide(int idx, int wanted);
    void ShowPoints(int idx, int points);

    std::vector<Handle<Slider>> pointSliders;
};

/// A row of toggles that spends free points one at a time, from the left.
class TogglePoint : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;

    void OnClick(size_t idx, bool isOn);

    std::vector<Handle<Toggle>> togglePoints;
};

}  // namespace fc
