/// The boot component of the game's scene. On its first frame, ahead of all others, it fetches the framework's services
/// and runs the launcher; every load of the scene does so again.
#pragma once

#include "engine/scene/component.h"
#include "framework/build_configuration.h"

namespace fc::framework {

class AdsComponent;
class AudioComponent;
class DialogComponent;
class InAppPurchasingComponent;
class LocalizationComponent;
class NotificationComponent;
class ObjectPoolComponent;
class SaveComponent;
class ServerComponent;
class SettingComponent;
class SplashComponent;
class ToastComponent;

class BrennicGame : public Component {
public:
    static constexpr int kSplashFrames = 120;
    /// The stored setting that holds its own name once the player has answered the reservation reminder.
    static constexpr std::string_view kReminderAnswered = "makeAnappointment2";

    // Each is empty when the scene has no such component.
    static inline Handle<SettingComponent> Setting;
    static inline Handle<LocalizationComponent> Localization;
    static inline Handle<ObjectPoolComponent> ObjectPool;
    static inline Handle<InAppPurchasingComponent> InAppPurchasing;
    static inline Handle<AdsComponent> Ads;
    static inline Handle<DialogComponent> Dialog;
    static inline Handle<SaveComponent> Save;
    static inline Handle<AudioComponent> Audio;
    static inline Handle<ServerComponent> Server;
    static inline Handle<SplashComponent> Splash;
    static inline Handle<NotificationComponent> Notification;
    static inline Handle<ToastComponent> Toast;

    static inline MarketPlatform marketPlatform = MarketPlatform::None;
    /// Runs after the launcher, when set.
    static inline Action launcherCallback;
    /// Shown when the splash ends, unless it has been answered. The screen that owns it puts it here when created.
    static inline Handle<Object> reservationReminder;

    static void Pause();
    static void Resume();

    int StepOrder() const override;

private:
    void OnFirstFrame() override;

    static void InitBuiltinComponents();
    /// The place to fetch a game's own services; this game has none.
    static void InitCustomComponents() {}
    void Launcher();
};

}  // namespace fc::framework
