/*
 * Moves a component through its life by a few flags. EnableOrDisable works out whether it should
 * run and calls a hook on a change alone, so repeated calls do no harm. Destruction retires it
 * first, which disables it before OnDestroy.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"
#include "engine/widgets/button.h"

namespace fc {

void Component::SetEnabled(bool value) {
    enabled = value;
    EnableOrDisable();
}

void Component::DestroyComponent() {
    if (isRetired) return;
    Retire();
    EndLife();
    const auto place = std::ranges::find_if(object->components, [this](const auto& c) { return c.get() == this; });
    // The scene takes ownership, as a component may be destroying itself and this function still
    // reads its `object` below.
    Scene::Bury(std::move(*place));
    object->components.erase(place);
}

Button& Component::WhenClicked(Button& button, Action action) const {
    button.onClick.Add(*this, std::move(action));
    return button;
}

Button& Component::WhenClicked(std::string_view path, Action action) const {
    return WhenClicked(Find<Button>(path), std::move(action));
}

void Component::CreateIfDue() {
    if (isCreated || isRetired || !object->IsShowing()) return;
    isCreated = true;
    Faults::Contain([this] { OnCreate(); });
}

void Component::EnableOrDisable() {
    const bool shouldRun = isCreated && !isRetired && enabled && object->IsShowing();
    if (std::exchange(isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) Scene::Schedule(*this);
    Faults::Contain([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    // Set first, so that EnableOrDisable finds it retired and turns it off.
    if (std::exchange(isRetired, true)) return;
    EnableOrDisable();
    if (isCreated) Faults::Contain([this] { OnDestroy(); });
}

}  // namespace fc
