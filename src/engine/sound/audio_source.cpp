/*
 * Keeps a list of started voices and counts down their remaining seconds itself, because the sound
 * output reports nothing back. Play and PlayOneShot both go through Start, which adds an entry.
 * Stop, SetPaused and SetVolume walk that list, and OnFrame drops entries whose time has run out.
 */
#include "engine/sound/audio_source.h"

#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace fc {
namespace {

class Silence : public SoundOutput {
    Voice Play(const AudioClipData&, float, bool) override { return 0; }
    void SetVolume(Voice, float) override {}
    void SetPaused(Voice, bool) override {}
    void Stop(Voice) override {}
};

// Looked up at every call; without a device the entries still count down, so IsPlaying answers as
// it would with one.
SoundOutput& Output() {
    static Silence silence;
    SoundOutput* output = Engine::CurrentDevices().sound;
    return output ? *output : silence;
}

}  // namespace

void AudioSource::Play() {
    std::erase_if(playing, [](const Playing& sound) {
        if (!sound.isOneShot) Output().Stop(sound.voice);
        return !sound.isOneShot;
    });
    // Resumes remaining one-shots too; with the flag left set, OnFrame would not count the new
    // sound down.
    SetPaused(false);
    Start(clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClip sound, float volumeScale) { Start(sound, volumeScale, true); }

void AudioSource::Start(AudioClip sound, float volumeScale, bool isOneShot) {
    if (!sound || !IsRunning()) return;
    const bool loops = loop && !isOneShot;
    // Subtracting frame time from infinity leaves infinity, so a looping entry stays until it is
    // stopped.
    const float seconds = loops ? std::numeric_limits<float>::infinity() : sound.Seconds();
    playing.push_back({Output().Play(*sound.Data(), Loudness(volumeScale), loops), volumeScale, seconds, isOneShot});
}

void AudioSource::Stop() {
    for (const Playing& sound : playing) Output().Stop(sound.voice);
    playing.clear();
    isPaused = false;
}

void AudioSource::SetPaused(bool paused) {
    isPaused = paused;
    for (const Playing& sound : playing) Output().SetPaused(sound.voice, paused);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    for (const Playing& sound : playing) Output().SetVolume(sound.voice, Loudness(sound.volumeScale));
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    // Sends the new loudness to playing voices; `volume` itself survives muting.
    SetVolume(volume);
}

void AudioSource::DeclareFields(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
    fields("volume", volume);
    fields.Operation("Play", [this] { Play(); });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnFrame() {
    if (isPaused) return;
    for (Playing& sound : playing) sound.secondsLeft -= Time::UnscaledDelta();
    std::erase_if(playing, [](const Playing& sound) { return sound.secondsLeft <= 0; });
}

}  // namespace fc
