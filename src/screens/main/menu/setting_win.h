/// The settings: the two volumes, sharing, quitting and starting a new cycle. It is active as the scene starts, to
/// store the default volumes, and then hides itself.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace fc {

class SettingWin : public Component {
public:
    /// The sliders' handlers, given a value from 0 to 10. A desktop has nothing to shake.
    static void OnMucicSlider(float volume);
    static void OnSoundEffectSlider(float volume);
    static void OnShakeSlider(float) {}

    void DeclareFields(Fields& fields) override;

private:
    void OnFirstFrame() override;

    /// `stem` is what the names of the slider's two buttons start with.
    void InitVolume(std::string_view sliderName, const std::string& stem, float volume, void (*apply)(float)) const;

    Sprite textureShare;
};

}  // namespace fc
