/// The two controls that spend the player's free ratio points.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class Toggle;

/// The points on one bar, which its slider and its child "Num" show.
class SliderRatio : public Component {
public:
    int CurPoint() const { return curPoint; }
    void SetCurPoint(int points);

    /// Its place among the stored bars.
    int idx = 0;

private:
    int curPoint = 0;
};

/// The bars of the plan's last step. What they hold is stored at once, and stays from plan to plan.
class MRatio : public Component {
public:
    /// Puts the stored points on the bars.
    void ResetSliderInfo();

private:
    void OnCreate() override;
    void OnEnable() override { ResetSliderInfo(); }

    void OnSlide(SliderRatio& bar, int wanted);
    void ShowHint() const;

    std::vector<Handle<SliderRatio>> pointSliders;
};

/// A row of toggles that spends free points one at a time, from the left.
class TogglePoint : public Component {
public:
    /// The points spent since the row was shown.
    static inline int usedPoints = 0;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnClick(size_t idx, bool isOn);

    std::vector<Handle<Toggle>> togglePoints;
};

}  // namespace fc
