/// The playback agents of the framework's audio, and the groups that pool them.
#pragma once

#include "engine/scene/component.h"
#include "engine/sound/audio_source.h"

namespace fc::framework {

enum class SoundModuleType { Music, Sound, UISound };

/// One sound source that can fade. Fades run on scaled time and never change the volume that was set.
class SoundAgentHelper : public Component {
public:
    /// A new object with an agent on it.
    static SoundAgentHelper& Create(std::string name, Object& parent);

    void SetSoundAsset(AudioClip clip) { Source().clip = clip; }
    bool Loop() const { return Source().loop; }
    void SetLoop(bool loop) { Source().loop = loop; }
    /// As heard now, so lower during a fade.
    float Volume() const { return Source().Volume(); }
    void SetVolume(float value);
    bool IsPlaying() const { return Source().IsPlaying(); }

    void Play(float fadeInSeconds = 0);
    void Stop(float fadeOutSeconds = 0);
    void PauseCo(float fadeOutSeconds = 0);

private:
    /// The source on our object, added when missing.
    AudioSource& Source() const;
    void SetLevel(float value);
    /// Ends any running fade, moves the level to `target` and then calls `then`.
    void Fade(float target, float seconds, Action then = {});
    Routine FadeToVolume(float target, float seconds, Action then);

    float volume = 1;
    /// The share of the volume that the fades let through.
    float level = 1;
};

/// Plays each sound on an idle agent, and makes another when all are busy.
class SoundGroupHelper : public Component {
public:
    SoundAgentHelper& Play(AudioClip clip, float fadeInSeconds);
    /// Applies the group's volume to its agents now; otherwise each takes it when it next plays.
    void OnValueChanged();

    void DeclareFields(Fields& fields) override;

    SoundModuleType soundModuleType = SoundModuleType::Sound;
    float volume = 1;

private:
    SoundAgentHelper& IdleAgent();

    std::vector<Handle<SoundAgentHelper>> agents;
};

}  // namespace fc::framework
