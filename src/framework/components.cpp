/*
 * Makes the framework's components known to the engine by type and schedules the advert start-up.
 * Both functions only register something for later use: no component is created here, and no
 * advert code runs yet.
 */
#include "framework/components.h"

#include "engine/scene/component_registry.h"
#include "framework/ads/ads_component.h"
#include "framework/audio/audio_component.h"
#include "framework/brennic_game.h"
#include "framework/compliance.h"
#include "framework/device/debug_component.h"
#include "framework/device/hyperlink.h"
#include "framework/localization/localization_component.h"
#include "framework/localization/static_localizer.h"
#include "framework/object_pool.h"
#include "framework/services/dialog_component.h"
#include "framework/services/idle_components.h"
#include "framework/services/save_component.h"
#include "framework/services/server_component.h"
#include "framework/services/toast_component.h"
#include "framework/setting_component.h"
#include "framework/splash_component.h"
#include "framework/utility/routines.h"

namespace fc::framework {

// A component that a layout is to name has to be in this list. SoundAgentHelper isn't, as its
// agents are added in code by its own Create.
void RegisterFrameworkComponents(ComponentRegistry& components) {
    components.Add<AdsComponent, AntiaddictionButtonManager, AudioComponent, BrennicGame, BrennicIAPButton,
                   DebugComponent, DialogComponent, Hyperlink, InAppPurchasingComponent, LocalizationComponent,
                   NotificationComponent, ObjectPoolComponent, OldNotificationComponent, SaveComponent, ServerComponent,
                   SettingComponent, SoundGroupHelper, SplashComponent, StaticLocalizer, ToastComponent, TweenSetup>();
}

// Coming before the first scene, InitAds also precedes the boot in BrennicGame, which waits for a
// first frame of its scene.
void ScheduleFrameworkStartUp() { Scene::BeforeFirstScene(SplashComponent::InitAds); }

}  // namespace fc::framework
