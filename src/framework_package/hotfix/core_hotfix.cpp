/*
 * Creates the hot-fix side's components from their type descriptors, then the core, which connects
 * the form manager to the main side's UI messages. The core comes last because its
 * `InitComponents` looks up a component that must already have registered itself.
 */
#include "framework_package/hotfix/core_hotfix.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "framework_package/core/brennic_framework.h"
#include "framework_package/ui/ui_component.h"

namespace fc::package {
namespace {

void CreateComponent(BrennicFramework& root, const Type& type) {
    Handle<ComponentConfig> config;
    if (const auto* attribute = ReflectionExtension::GetAttributeInInterpreter<ComponentConfigAttribute>(type)) {
        LogInfo("找到ComponentConfig特性，获取配置{}", attribute->configType);
        config = ComponentConfig::GetComponentConfig(attribute->configType);
    }
    LogInfo("{}{}", config ? "创建带参组件" : "创建无参组件", type->fullName);
    root.CreateOwned<BrennicFrameworkHotFixComponent>(type, config.Get());
}

}  // namespace

void CoreHotFix::StartGame(BrennicFramework& root, Type coreType, const Types&, const Types& hotFixTypes) {
    LogInfo("StartGame");
    for (const Type& type : hotFixTypes) {
        if (!type) continue;
        // Tests the name of the direct base only, so a class that derives from another component
        // is not made here.
        if (Contains(type->baseName, ".BrennicFrameworkHotFixComponent")) CreateComponent(root, type);
        // Names are compared, so a script's class of the same full name replaces the descriptor
        // passed in.
        if (type->fullName == coreType->fullName) coreType = type;
    }
    LogInfo("{}", coreType->Name());
    if (const auto core = root.CreateOwned<CoreHotFix>(coreType)) core->InitComponents();
}

void CoreHotFix::InitComponents() {
    UI = BrennicFrameworkHotFixComponent::GetFrameworkComponent<UIComponent>();
    // Without a form manager no receiver is registered.
    if (UI) CoreMain::RegisterSendUIMessage(*UI, std::bind_front(&UIComponent::SendUIMessage, UI.Get()));
}

}  // namespace fc::package
