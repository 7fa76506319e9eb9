/*
 * Fills the static service handles of CoreMain from the component registry, so that other code can
 * reach a service without searching the scene.
 */
#include "framework_package/core/core_main.h"

#include "framework_package/core/ads_component.h"
#include "framework_package/core/save_component.h"
#include "framework_package/core/setting_component.h"
#include "framework_package/core/splash_component.h"
#include "framework_package/localization/localization_component.h"

namespace fc::package {

// The components must have been created by now, as that is when they register. Each call
// overwrites all five handles, replacing those of an earlier scene.
void CoreMain::InitComponents() {
    Ads = BrennicFrameworkComponent::GetFrameworkComponent<AdsComponent>();
    Splash = BrennicFrameworkComponent::GetFrameworkComponent<SplashComponent>();
    Loc = BrennicFrameworkComponent::GetFrameworkComponent<LocalizationComponent>();
    Save = BrennicFrameworkComponent::GetFrameworkComponent<SaveComponent>();
    Setting = BrennicFrameworkComponent::GetFrameworkComponent<SettingComponent>();
}

}  // namespace fc::package
