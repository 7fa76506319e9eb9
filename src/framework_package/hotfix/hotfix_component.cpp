/*
 * Keeps a list of handles to the living components, which enter it from their base constructor.
 * The framework's update event drives each one's `Update`, while `OnLauncher` goes through the
 * list.
 */
#include "framework_package/hotfix/hotfix_component.h"

#include "engine/base/log.h"
#include "framework_package/core/brennic_framework.h"

namespace fc::package {
namespace {

std::vector<Handle<BrennicFrameworkHotFixComponent>> components;

}  // namespace

BrennicFrameworkHotFixComponent::BrennicFrameworkHotFixComponent() {
    // The object's descriptor must be known by the time this constructor runs, since a component
    // without one is refused.
    RegisterComponent(this);
    BrennicFramework::onUpdate.Add(*this, [this] { Update(); });
}

void BrennicFrameworkHotFixComponent::RegisterComponent(Handle<BrennicFrameworkHotFixComponent> component) {
    if (!component || !component->GetType()) return LogError("Brennic HotFix Framework component is invalid.");
    const Type& type = component->GetType();
    if (GetFrameworkComponent(type)) {
        return LogError("Brennic HotFix Framework component type '{0}' is already exist.", type->fullName);
    }
    // Sweeps out the handles whose objects have gone.
    std::erase(components, Handle<BrennicFrameworkHotFixComponent>());
    components.push_back(component);
}

Handle<BrennicFrameworkHotFixComponent> BrennicFrameworkHotFixComponent::GetFrameworkComponent(const Type& type) {
    const auto found = std::ranges::find_if(components, [&](const auto& component) {
        return component && component->GetType()->fullName == type->fullName;
    });
    return found == components.end() ? nullptr : *found;
}

void BrennicFrameworkHotFixComponent::OnLauncher() {
    LogInfo("OnLauncher");
    // Goes through a copy, because a `Launcher` that makes a component would change the list
    // during the loop. Such a newcomer is not called in this pass.
    for (const auto& component : std::vector(components)) {
        if (!component) continue;
        LogInfo("{}", component->GetType()->fullName);
        component->Launcher();
    }
}

}  // namespace fc::package
