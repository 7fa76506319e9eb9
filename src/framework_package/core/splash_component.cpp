/*
 * Two signals, the request to hide and the end of the animation, each set a flag and then try to
 * hide, so they may come in either order and the second one hides the canvas. The splash hides
 * once and does not come back.
 */
#include "framework_package/core/splash_component.h"

#include "engine/graphics/animator.h"
#include "engine/graphics/canvas.h"

namespace fc::package {

void SplashComponent::HideSplash() {
    isCallHide = true;
    HideIfDue();
}

void SplashComponent::AnimationComplete() {
    isAnimationComplete = true;
    HideIfDue();
}

void SplashComponent::AddHideEvent(const Tracked& owner, Action action) {
    if (isHide) return action();
    onHide.Add(owner, std::move(action));
}

void SplashComponent::DeclareFields(Fields& fields) {
    fields.Operation("AnimationComplete", [this] { AnimationComplete(); });
}

void SplashComponent::OnCreate() {
    BrennicFrameworkComponent::OnCreate();
    Get<Animator>().Play(kSplashState);
    Get<Canvas>().SetEnabled(true);
}

void SplashComponent::HideIfDue() {
    if (isHide || !isCallHide || !isAnimationComplete) return;
    // Set before the event is raised, so an action that adds another one from within has it run at
    // once.
    isHide = true;
    Get<Canvas>().SetEnabled(false);
    onHide();
}

void SplashAnimation::OnCreate() {
    Get<Animator>().onStateLeft.Add(*this, [](const std::string& state) {
        const auto splash = BrennicFrameworkComponent::GetFrameworkComponent<SplashComponent>();
        if (splash && state == SplashComponent::kSplashState) splash->AnimationComplete();
    });
}

}  // namespace fc::package
