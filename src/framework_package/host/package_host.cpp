/*
 * On the first frame the mode is settled, the script is loaded if that mode needs it, and the
 * launcher runs; when it has succeeded, the home form opens. The script has to come before the
 * launcher, which relies on the loaded domain.
 */
#include "framework_package/host/package_host.h"

#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene/component_registry.h"
#include "framework_package/core/brennic_framework.h"
#include "framework_package/core/splash_component.h"
#include "framework_package/host/host_forms.h"
#include "framework_package/host/network_adapter.h"
#include "framework_package/hotfix/core_hotfix.h"
#include "framework_package/hotfix/hotfix_runtime_wrapper.h"
#include "platform/storage/build_settings.h"

namespace fc::package {
namespace {

void ShowHome(LauncherMode mode) {
    CoreMain::Ads->Init(NetworkAdapter());
    // The hide is asked for in the callback that receives the form, so the splash covers the scene
    // until there is something to see.
    CoreHotFix::UI->Open<HomeForm>(OpenMode::Cover, mode, [](HomeForm&) { CoreMain::Splash->HideSplash(); });
}

}  // namespace

void PackageHost::DeclareFields(Fields& fields) { fields("script", script); }

void PackageHost::OnFirstFrame() {
    BrennicFramework& root = Get<BrennicFramework>();
    const std::string chosen = platform::BuildSettings::GetString("PackageLauncherMode");
    // A text that names no mode leaves the one set on the root.
    root.mode = ParseMember<LauncherMode>(chosen, kLauncherModeNames).value_or(root.mode);
    // The domain, like the list of its classes, outlives the scene.
    if (root.mode == LauncherMode::HotFix && !HotFixRuntimeWrapper::AppDomain()) LoadScript();

    // The mode is copied into the callback, which may run after this method has returned.
    root.Launcher().Then([mode = root.mode](const Task& launch) {
        if (const auto failure = launch.Failure()) return Application::Get().Fail(*failure);
        ShowHome(mode);
    });
}

void PackageHost::LoadScript() const {
    // Loading returns no result, but calls the action only on success. The flag therefore stays
    // false both when the file is not found and when the script fails.
    bool isLoaded = false;
    if (const auto source = Resources::TryText(script)) {
        HotFixRuntimeWrapper::LoadHotFixAssembly(*source, {}, [&] { isLoaded = true; });
    }
    if (!isLoaded) Application::Get().Fail("The script " + script + " could not be loaded.");
}

void RegisterHostComponents(ComponentRegistry& components) {
    components.Add<PackageHost>();
    ListHostForms();
}

}  // namespace fc::package
