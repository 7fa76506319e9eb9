/*
 * Boots the framework on the component's first frame. The service handles are filled first,
 * because the launcher's steps work through them; the steps then carry the build configuration and
 * the stored settings over to the services, the device and the store's SDKs. After the steps a
 * delayed routine is started that ends the splash, and last comes the launcher callback, which
 * therefore runs while the splash is still waiting.
 */
#include "framework/brennic_game.h"

#include "common/log.h"
#include "framework/ads/ads_component.h"
#include "framework/audio/audio_component.h"
#include "framework/compliance.h"
#include "framework/device/device.h"
#include "framework/localization/localization_component.h"
#include "framework/markets_manager.h"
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
namespace {

using platform::BuildSettings;
using platform::StoredSettings;

/// Every other first frame may count on the dictionaries and the services.
constexpr int kBootStepOrder = std::numeric_limits<int>::min();
constexpr float kDefaultMusicVolume = 0.1f;
constexpr float kDefaultSoundVolume = 1;

template <class T>
void Fetch(Handle<T>& service) {
    // The handles are static and outlive the scene, so each boot must overwrite them, even with an
    // empty one.
    service = Game::GetComponent<T>();
}

/// A step that lacks what it works on is skipped, so that the boot always reaches the end of the splash.
template <class Holder>
bool IsThere(const Holder& holder, std::string_view what) {
    if (!holder) Log::Error("The boot finds no {}, and skips what needs it.", what);
    return static_cast<bool>(holder);
}

void InitEngineSetting() {
    const auto build = BuildConfiguration::Instance();
    // Without a build configuration the log switch stays as it was.
    if (IsThere(build, "build configuration")) SetLogEnabled(build->showLog);
}

void InitLanguageSettings() {
    if (!IsThere(BrennicGame::Localization, "localization component")) return;
    const Language language = BrennicGame::Localization->options.FirstLanguage();
    BrennicGame::Localization->SetLanguage(language);
    Log::Info("Init language settings complete, current language is '{0}'.", NameOf(language));
}

void LoadLanguageDictionary() {
    // Silent when the component is missing, since InitLanguageSettings has just logged that. The
    // language is set in that step, so this one has to come after it.
    if (BrennicGame::Localization) BrennicGame::Localization->LoadLanguageDictionary();
}

void InitChannelAndSdk() {
    LogInfo("InitChannelAndSdk Enter");
    Device::Generation::JudgeDevice();
    // A missing configuration falls back to a default one, whose channel is None, so no store SDK
    // is set up.
    const MarketPlatform market = BuildConfiguration::Instance().value_or(BuildConfiguration{}).marketPlatform;
    BrennicGame::marketPlatform = market;
    if (market == MarketPlatform::Vivo || market == MarketPlatform::Oppo || market == MarketPlatform::Mi) {
        // The key is built from the channel's name: for Vivo it is MarketCredentials.Vivo.
        BrennicMarketsManager::Instance().Init(market, BuildSettings::GetString("MarketCredentials." + NameOf(market)));
    }
    LogInfo("InitChannelAndSdk End1");
    // Hands on the switch that InitEngineSetting has set, and so depends on that step having run
    // before.
    Device::SetLogEnabled(IsLogEnabled());
    LogInfo("InitChannelAndSdk End2");
}

void InitSettingConfig() {
    if (const auto audio = BrennicGame::Audio; IsThere(audio, "audio component")) {
        // One stored value serves both game sounds and interface sounds; only music has its own.
        const float soundVolume = StoredSettings::GetFloat("Setting.SoundVolume", kDefaultSoundVolume);
        audio->SetVolume(SoundModuleType::Music, StoredSettings::GetFloat("Setting.MusicVolume", kDefaultMusicVolume));
        audio->SetVolume(SoundModuleType::Sound, soundVolume);
        audio->SetVolume(SoundModuleType::UISound, soundVolume);
    }
    // Vibration is on until a 0 is stored.
    Device::SetVibratorEnabled(StoredSettings::GetInt("Setting.Vibration", 1) != 0);
}

void EndSplash() {
    if (IsThere(BrennicGame::Splash, "splash component")) BrennicGame::Splash->HideSplash();
    // Only the exact name counts as an answer, so a missing or different value brings the reminder
    // up.
    if (StoredSettings::GetString(BrennicGame::kReminderAnswered) == BrennicGame::kReminderAnswered) return;
    if (IsThere(BrennicGame::reservationReminder, "reservation reminder")) BrennicGame::reservationReminder->Show();
}

}  // namespace

void BrennicGame::Pause() {
    if (Setting) Setting->PauseGame();
}

void BrennicGame::Resume() {
    if (Setting) Setting->ResumeGame();
}

int BrennicGame::StepOrder() const { return kBootStepOrder; }

void BrennicGame::OnFirstFrame() {
    LogInfo("GameStar1");
    InitBuiltinComponents();
    Launcher();
    LogInfo("GameStar2");
    if (launcherCallback) launcherCallback();
}

void BrennicGame::InitBuiltinComponents() {
    Fetch(Setting);
    Fetch(Localization);
    Fetch(InAppPurchasing);
    Fetch(Ads);
    Fetch(ObjectPool);
    Fetch(Dialog);
    Fetch(Save);
    Fetch(Audio);
    Fetch(Server);
    Fetch(Splash);
    Fetch(Notification);
    Fetch(Toast);
}

void BrennicGame::Launcher() {
    constexpr std::pair<std::string_view, void (*)()> kSteps[] = {
        {"InitEngineSetting", InitEngineSetting},           {"InitLanguageSettings", InitLanguageSettings},
        {"LoadLanguageDictionary", LoadLanguageDictionary}, {"InitChannelAndSdk", InitChannelAndSdk},
        {"InitAntiaddiction", InitAntiaddiction},           {"InitSettingConfig", InitSettingConfig},
    };
    // The order of the table is the order of the boot. Each step runs inside Faults::Contain,
    // apart from the others.
    for (const auto& [name, step] : kSteps) {
        LogInfo("{}", name);
        Faults::Contain(step);
    }
    // At 60 frames a second, 120 frames are about two seconds. EndSplash reads the static handles
    // only when it runs, so a reminder that is registered during the wait is still shown.
    StartRoutine(Utility::RoutineRunner::DelayFrameMethod(kSplashFrames, EndSplash));
}

}  // namespace fc::framework
