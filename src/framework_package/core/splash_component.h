/// Shows the splash canvas with its animation, and hides it once the animation has ended and a hide has been asked for.
#pragma once

#include "engine/base/event.h"
#include "framework_package/core/registries.h"

namespace fc::package {

class SplashComponent : public BrennicFrameworkComponent {
public:
    static constexpr std::string_view kSplashState = "SplashWithoutAnnouncement";

    void HideSplash();
    void AnimationComplete();
    /// Runs the action when the splash hides, or at once when it has.
    void AddHideEvent(const Tracked& owner, Action action);
    bool IsHide() const { return isHide; }

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void HideIfDue();

    Event<> onHide;
    bool isAnimationComplete = false;
    bool isCallHide = false;
    bool isHide = false;
};

/// Beside an animator: tells the registered splash component when the splash state is left.
class SplashAnimation : public Component {
    void OnCreate() override;
};

}  // namespace fc::package
