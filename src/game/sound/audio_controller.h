/// Plays the game's interface sounds and music. Its static operations do nothing while the scene has no controller.
/// `decibels` is everywhere a plain factor on the player's volume.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/sound/audio_sound.h"

namespace fc {

class AudioSource;

class AudioController : public Component {
public:
    static constexpr std::string_view AudioRoot = "Audio/";

    /// The stored volumes, each from 0 to `kFullVolume`; an absent one reads as 0.
    static constexpr std::string_view kMusicVolumeKey = "music_v";
    static constexpr std::string_view kSoundVolumeKey = "sound_v";
    static constexpr float kFullVolume = 10;

    static inline Handle<AudioController> instance;
    /// Toggled by each fade: true while the music is dimmed.
    static inline bool bgmFade = false;

    /// Both store the volume and make it heard at once.
    static void SetMusicVolume(float volume);
    static void SetSoundVolume(float volume);

    /// Sounds overlap. `action` runs when most of the sound has played.
    static void PlayUISoundEffect(AudioSound sound, float decibels = 1, float bgmDecibels = 1, bool loop = false,
                                  Action action = {});
    /// Plays the sound in place of every other interface sound.
    static void PlayUIBgmEffect(AudioSound sound, float decibels, float bgmDecibels, bool loop);
    static void StopUISound();

    /// Music that is playing already goes on.
    static void BgmPlay(AudioSound sound);
    /// Plays a second music while the main one waits, until `BgmStopEx`.
    static void BgmPlayEx(AudioSound sound, float decibels = 1);
    static void BgmStopEx();
    static void BgmStop();
    /// Fades the music to `decibels` of its present volume or, with `fade2Org`, back to the player's.
    static void BgmVolumeFade(float decibels, bool fade2Org);

    /// For something with a source of its own; `action` runs at once.
    static void PlaySoundEffect(AudioSource& source, AudioSound sound, const Action& action = {});
    static void StopSoundEffect(AudioSource& source, const Action& action = {});

private:
    void OnCreate() override;

    void ApplyVolumes(float decibels, float bgmDecibels);
    void ApplyMusicVolume(float volume);

    Handle<AudioSource> BkgAudioSource;
    Handle<AudioSource> BkgAudioSourceEx;
    Handle<AudioSource> UIAudioSource;
    float exDecibels = 1;
    Tween musicFade;
};

}  // namespace fc
