/// Plays one clip at a time, and any number of one-shots over it. It falls silent when disabled or hidden.
#pragma once

#include "engine/scene/component.h"
#include "engine/sound/sound_output.h"

namespace fc {

class AudioSource : public Component {
public:
    /// Starts `clip` from its beginning.
    void Play();
    void PlayOneShot(AudioClip sound, float volumeScale = 1);
    void Stop();
    void SetPaused(bool paused);
    bool IsPlaying() const { return !isPaused && !playing.empty(); }

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

    void DeclareFields(Fields& fields) override;

    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;

private:
    struct Playing {
        SoundOutput::Voice voice;
        float volumeScale;
        float secondsLeft;
        bool isOneShot;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFrame() override;

    void Start(AudioClip sound, float volumeScale, bool isOneShot);
    float Loudness(float volumeScale) const { return muted ? 0 : volume * volumeScale; }

    std::vector<Playing> playing;
    float volume = 1;
    bool muted = false;
    bool isPaused = false;
};

}  // namespace fc
