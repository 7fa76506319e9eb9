/// The framework's audio: music, sounds and interface sounds, each with a volume. The game's own sounds go through its
/// sound controller instead.
#pragma once

#include <map>

#include "engine/base/event.h"
#include "framework/audio/sound_helpers.h"
#include "framework/registry.h"

namespace fc::framework {

enum class AudioEnum { None, Jingle, TitleMusic, WorkshopMusic, Click, Close, Switch, Chime, Coins, Purchase };

class AudioComponent : public BrennicFrameworkComponent {
public:
    /// 0 for a type that has no group.
    float Volume(SoundModuleType type);
    /// Sounds that are playing keep their volume; music follows at once.
    void SetVolume(SoundModuleType type, float volume);
    void SetOnVolumeChanged(SoundModuleType type, const Tracked& owner, std::function<void(float)> listener);

    /// The agent that plays it; empty for `None` and for a type that has no group.
    Handle<SoundAgentHelper> PlaySound(SoundModuleType type, AudioEnum sound, float fadeInSeconds = 0);
    void PlayUISound(AudioEnum sound, float fadeInSeconds = 0) {
        PlaySound(SoundModuleType::UISound, sound, fadeInSeconds);
    }
    static AudioClip GetAudioClip(AudioEnum sound);

    void DeclareFields(Fields& fields) override;

    std::vector<Handle<SoundGroupHelper>> soundGroups;

private:
    SoundAgentHelper& MusicAgent();
    Handle<SoundGroupHelper> FirstGroup(SoundModuleType type) const;

    Handle<SoundAgentHelper> musicAgent;
    std::map<SoundModuleType, Event<float>> onVolumeChanged;
};

}  // namespace fc::framework
