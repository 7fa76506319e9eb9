/*
 * Makes the package known in two ways. Component classes go into the registry that is passed in,
 * and classes of the main and hot-fix sides go into the type table under dotted names.
 * BrennicFramework later finds its core classes and static methods by those names, so registration
 * has to come before its `Launcher`, which otherwise throws for lack of a class.
 */
#include "framework_package/components.h"

#include "engine/scene/component_registry.h"
#include "framework_package/core/ads_component.h"
#include "framework_package/core/brennic_framework.h"
#include "framework_package/core/save_component.h"
#include "framework_package/core/setting_component.h"
#include "framework_package/core/splash_component.h"
#include "framework_package/hotfix/core_hotfix.h"
#include "framework_package/hotfix/script_domain.h"
#include "framework_package/localization/authoring.h"
#include "framework_package/localization/localized_widgets.h"
#include "framework_package/ui/binding_markers.h"
#include "framework_package/ui/ui_component.h"

namespace fc::package {
namespace {

/// Lists T under its own name in the assembly's namespace, or in `inner` within that.
template <class T, class Base = void, class Argument = void>
TypeDescriptor& List(std::string_view assembly, const std::string& inner = {}) {
    // With "Brennic.Framework.Runtime" and "UI", UIConfig is listed as
    // "Brennic.Framework.Runtime.UI.UIConfig"; with no `inner`, CoreMain becomes
    // "Brennic.Framework.Runtime.CoreMain", which is the default of `coreMainType`.
    const std::string space = std::string(assembly) + (inner.empty() ? "." : "." + inner + ".");
    return TypeTable::Add<T, Base, Argument>(assembly, space + TypeName(typeid(T)));
}

void ListMainTypes() {
    constexpr std::string_view kAssembly = "Brennic.Framework.Runtime";
    List<CoreMain>(kAssembly);
    List<BrennicFrameworkComponent>(kAssembly);
    List<AdsComponent, BrennicFrameworkComponent>(kAssembly, "Ads");
    List<LocalizationComponent, BrennicFrameworkComponent>(kAssembly, "Localization");
    List<SaveComponent, BrennicFrameworkComponent>(kAssembly, "Save");
    List<SettingComponent, BrennicFrameworkComponent>(kAssembly, "Setting");
    List<SplashComponent, BrennicFrameworkComponent>(kAssembly, "Splash");
    List<ComponentConfig>(kAssembly);
    List<UIConfig, ComponentConfig>(kAssembly, "UI");
}

void ListHotFixTypes() {
    constexpr std::string_view kAssembly = ScriptDomain::kNativeAssembly;
    // Arguments go by position, in the order in which `StartHotFixSide` packs them: root, core
    // type, main types, hot-fix types. `any_cast` accepts only the exact type, so a change on
    // either side must be made on both, or the call throws.
    List<CoreHotFix>(kAssembly).staticMethods["StartGame"] = [](const Arguments& arguments) {
        CoreHotFix::StartGame(*std::any_cast<Handle<BrennicFramework>>(arguments.at(0)),
                              std::any_cast<Type>(arguments.at(1)), std::any_cast<Types>(arguments.at(2)),
                              std::any_cast<Types>(arguments.at(3)));
    };
    List<BrennicFrameworkHotFixComponent>(kAssembly).staticMethods["OnLauncher"] = [](const Arguments&) {
        BrennicFrameworkHotFixComponent::OnLauncher();
    };
    // The attribute keeps the configuration's name as text, and `GetComponentConfig` later
    // compares it with the name of each registered configuration.
    List<UIComponent, BrennicFrameworkHotFixComponent, UIConfig>(kAssembly, "UI").attributes = {
        ComponentConfigAttribute{QualifiedName(typeid(UIConfig))}};
    List<UIBase>(kAssembly, "UI");
    List<UIFormBase, UIBase>(kAssembly, "UI");
    List<UIGroupBase, UIBase>(kAssembly, "UI");
    List<MaskUIForm, UIFormBase>(kAssembly, "UI");
}

}  // namespace

void RegisterPackageComponents(ComponentRegistry& components) {
    components.Add<BrennicFramework, AdsComponent, SaveComponent, SettingComponent, SplashComponent, SplashAnimation>();
    components.Add<LocalizationComponent, LocalizedText, LocalizedImage, ConvertToLocalizedText,
                   ConvertToLocalizedImage, CreateTemplateFromFolder>();
    components.Add<UIConfig, UIField, UIInChildrenField, UIGroupPlaceholder, UIFormBasePlaceholder>();
    // This goes first because `ListHotFixTypes` asks for the qualified name of UIConfig. Were that
    // class not listed yet, the attribute would hold its source name and no longer match the
    // dotted one at lookup.
    ListMainTypes();
    ListHotFixTypes();
}

}  // namespace fc::package
