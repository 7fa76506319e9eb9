/*
 * Connects the two volume sliders, their step buttons and the window's other buttons on the first
 * frame, then hides the window. Each slider starts at the stored volume, or at the default if none
 * is stored, and passes its changes to the audio controller.
 */
#include "screens/main/menu/setting_win.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/widgets/slider.h"
#include "framework/device/device.h"
#include "game/game_controller.h"
#include "game/sound/audio_controller.h"
#include "platform/storage/stored_settings.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

constexpr float kDefaultMusicVolume = 5;
constexpr float kDefaultSoundVolume = 3;
constexpr float kVolumeSteps = 10;

void Exit() {
    LogInfo("-- Exit The Game --");
    // Progress is saved before the application is told to quit.
    GameController::SaveProgress();
    Application::Get().Quit();
}

}  // namespace

void SettingWin::DeclareFields(Fields& fields) { fields("textureShare", textureShare); }

void SettingWin::OnMucicSlider(float volume) { AudioController::SetMusicVolume(volume); }
void SettingWin::OnSoundEffectSlider(float volume) { AudioController::SetSoundVolume(volume); }

void SettingWin::OnFirstFrame() {
    using platform::StoredSettings;
    const float music = StoredSettings::GetFloat(AudioController::kMusicVolumeKey, kDefaultMusicVolume);
    if (StoredSettings::HasKey(AudioController::kMusicVolumeKey))
        LogInfo("--- ---{}", music / AudioController::kFullVolume);
    InitVolume("musicSlider", "btnMusic", music, OnMucicSlider);
    InitVolume("soundEffectSlider", "btnSoundEffect",
               StoredSettings::GetFloat(AudioController::kSoundVolumeKey, kDefaultSoundVolume), OnSoundEffectSlider);

    // Matches the menu, which opens this window behind the shadow.
    WhenClicked("btnClose", [] { Ui().CloseBehindShadow(WindowType::SettingWindow); });
    WhenClicked("btnExit", Exit);
    WhenClicked("btnShare", [this] {
        LogInfo("-- Share The Game --");
        framework::Device::Share::ShareImage(textureShare);
    });
    WhenClicked("btnNgp", GameController::NewGamePlus);
    Self().Hide();
}

void SettingWin::InitVolume(std::string_view sliderName, const std::string& stem, float volume,
                            void (*apply)(float)) const {
    auto& slider = Find<Slider>(sliderName);
    // Added before the first SetValue, so that the starting volume can reach `apply` too.
    slider.onValueChanged.Add(*this, apply);
    slider.SetValue(volume);

    // A tenth of the slider's maximum: if that is 10, a press moves the volume by 1.
    const float step = slider.MaxValue() / kVolumeSteps;
    // The slider is held by reference and the step by copy, since the local `step` is gone by the
    // time of a press.
    WhenClicked(stem + "Add", [&slider, step] { slider.SetValue(slider.Value() + step); });
    WhenClicked(stem + "Reduce", [&slider, step] { slider.SetValue(slider.Value() - step); });
}

}  // namespace fc
