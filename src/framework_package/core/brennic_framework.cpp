/*
 * Brings a scene up in a fixed order: main core, hot-fix core, language, optional hook, hot-fix
 * components, then main components. The mode decides whether hot-fix classes and calls are
 * resolved in the program's type table or in the loaded script domain. Each step relies on the
 * ones before it, and an exception in one keeps the later ones from running.
 */
#include "framework_package/core/brennic_framework.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "framework_package/core/core_main.h"
#include "framework_package/hotfix/core_hotfix.h"
#include "framework_package/hotfix/hotfix_runtime_wrapper.h"
#include "framework_package/localization/localization_component.h"
#include "platform/storage/stored_settings.h"

namespace fc::package {
namespace {

using platform::StoredSettings;

/// One of the program's own classes or, failing that, one of `others`.
Type RequireType(std::string_view fullName, const Types& others = {}) {
    // The program's own class wins when `others` has one of the same name.
    if (Type type = TypeTable::Find(fullName)) return type;
    if (Type type = FindType(others, fullName)) return type;
    throw std::runtime_error(fmt::format("There is no class {}.", fullName));
}

ScriptDomain& RequireDomain() {
    if (const auto& domain = HotFixRuntimeWrapper::AppDomain()) return *domain;
    throw std::runtime_error("The mode is HotFix, but no hot-update assembly has been loaded.");
}

}  // namespace

Task BrennicFramework::Launcher() {
    co_await EndsWith(*this);
    const Types mainProjectTypes = CollectTypes();
    // `InitComponents` fills `CoreMain::Loc`, which `InitLanguage` reads below, so the core has to
    // come first.
    if (const auto core = CreateOwned<CoreMain>(RequireType(coreMainType))) core->InitComponents();
    StartHotFixSide(mainProjectTypes);
    co_await InitLanguage();
    if (beforeOnLauncher) co_await beforeOnLauncher();
    // The hot-fix components start before the main side's, and both find the dictionary loaded.
    InvokeHotFix(BrennicFrameworkHotFixComponent::kClassName, "OnLauncher", {});
    BrennicFrameworkComponent::OnLauncher();
}

Task BrennicFramework::InitLanguage() {
    using Definition::Constant::Setting::kLanguage;
    const Handle<LocalizationComponent> localization = CoreMain::Loc;
    if (!localization) throw std::runtime_error("The scene has no localization component.");

    // A stored name that does not parse counts as Unspecified, just like a first launch, and so
    // falls back to the first language of the options.
    Language language = ParseLanguage(StoredSettings::GetString(kLanguage)).value_or(Language::Unspecified);
    if (language == Language::Unspecified) language = localization->options.FirstLanguage();
    localization->SetLanguage(language);
    // Stored before the dictionary loads, so the choice is kept even when that load fails.
    StoredSettings::SetString(kLanguage, NameOf(language));
    LogInfo("Init language settings complete, current language is '{0}'.", NameOf(language));
    co_await localization->LoadLanguageDictionary();
}

void BrennicFramework::DeclareFields(Fields& fields) {
    fields("coreMainType", coreMainType);
    fields("coreHotFixType", coreHotFixType);
    fields("mode", mode, kLauncherModeNames);
    fields("autoRegisterAssembly", autoRegisterAssembly);
    fields("registerAssemblyList", registerAssemblyList);
}

// One of them may be the caller, so their memory stays until ours goes.
void BrennicFramework::OnDestroy() {
    for (const auto& instance : owned) instance->EndLife();
}

Types BrennicFramework::CollectTypes() const {
    Types types;
    for (const TypeTable::Assembly& assembly : TypeTable::Assemblies()) {
        // The list is only tested for the name, so an assembly listed twice still adds its types
        // once.
        if (autoRegisterAssembly || std::ranges::count(registerAssemblyList, assembly.fullName) > 0) {
            types.insert(types.end(), assembly.types.begin(), assembly.types.end());
        }
    }
    return types;
}

void BrennicFramework::StartHotFixSide(const Types& mainProjectTypes) {
    // Called only for its exception: a missing script is reported before its types are asked for.
    // In Editor mode the hot-fix types are simply the collected main types.
    if (mode == LauncherMode::HotFix) RequireDomain();
    const Types hotFixTypes = mode == LauncherMode::HotFix ? HotFixRuntimeWrapper::GetHotfixTypes() : mainProjectTypes;
    InvokeHotFix(CoreHotFix::kClassName, "StartGame",
                 {Handle(this), RequireType(coreHotFixType, hotFixTypes), mainProjectTypes, hotFixTypes});
}

void BrennicFramework::InvokeHotFix(std::string_view className, const std::string& method,
                                    const Arguments& arguments) const {
    // In Editor mode the class must be in the program's own table, since no other types are passed
    // to `RequireType`.
    if (mode == LauncherMode::HotFix) return RequireDomain().Invoke(className, method, arguments);
    RequireType(className)->InvokeStatic(method, arguments);
}

}  // namespace fc::package
