/// The four buttons at the foot of the screen, with the locks that the tutorial takes off one by one.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace fc {

enum class FucBtn { Menu, Totem, Hatch, Summ };

class FunctionButtons : public Component {
public:
    /// Burns the button's lock away and makes it pulse in the tutorial's spotlight until it is pressed.
    void BtnHatchUnlocked(FucBtn which);
    /// Enables or disables the three buttons that have locks, and leaves the locks as they look.
    void TestUnlockBtn(bool isEnabled) const;

private:
    void OnCreate() override;

    Button& ButtonOf(FucBtn which) const;
    void SetLocked(FucBtn which, bool isLocked) const;
    void OnClick(FucBtn which);
    /// False when the press was refused.
    bool Act(FucBtn which) const;
    void BtnTweenFinish();

    std::optional<FucBtn> spotlighted;
    Tween btnTween;
    Tween btnImgTween;
};

}  // namespace fc
