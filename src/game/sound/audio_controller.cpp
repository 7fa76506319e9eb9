/*
 * Drives three sources: one for interface sounds, one for the main music and one for a second
 * music that pauses the main one. Volumes start from the player's stored settings and are scaled
 * by the factors of each call. `ApplyVolumes` is the common path for this, but it leaves the music
 * alone while `bgmFade` is set, so that an interface sound does not undo a dimming.
 */
#include "game/sound/audio_controller.h"

#include "engine/base/log.h"
#include "engine/resources.h"
#include "engine/sound/audio_source.h"
#include "platform/storage/stored_settings.h"

namespace fc {
namespace {

using platform::StoredSettings;

constexpr float kFadeSeconds = 0.4f;
/// How much of a sound has played when its action runs.
constexpr float kActionShare = 0.7f;

AudioClip ClipOf(AudioSound sound) {
    if (sound == AudioSound::End) return {};
    return Resources::GetSound(fmt::format("{}{}", AudioController::AudioRoot, NameOf(sound)));
}

/// From 0 to 1.
float StoredVolume(std::string_view key) { return StoredSettings::GetFloat(key) / AudioController::kFullVolume; }

void PlayMusic(AudioSource& source, AudioSound sound) {
    const AudioClip clip = ClipOf(sound);
    // A sound without a clip leaves the present music running, and asking again for the music
    // being played does not restart it.
    if (!clip || (clip == source.clip && source.IsPlaying())) return;
    source.clip = clip;
    source.loop = true;
    source.Play();
}

}  // namespace

void AudioController::OnCreate() {
    instance = this;
    // The flag is static and can outlast a controller. It must be cleared before `ApplyVolumes`
    // below, which would otherwise skip the music.
    bgmFade = false;
    BkgAudioSource = Get<AudioSource>();
    BkgAudioSourceEx = Find<AudioSource>("AudioSourceEx");
    UIAudioSource = Find<AudioSource>("AudioSourceUI");
    ApplyVolumes(1, 1);
}

void AudioController::ApplyVolumes(float decibels, float bgmDecibels) {
    // A stored 5 with a factor of 0.5 gives 0.25.
    UIAudioSource->SetVolume(StoredVolume(kSoundVolumeKey) * decibels);
    // Dimmed music stays dimmed until it is faded back.
    if (!bgmFade) ApplyMusicVolume(StoredVolume(kMusicVolumeKey) * bgmDecibels);
}

// The second source carries its own factor, so both follow the player's setting and the fades
// while keeping their ratio.
void AudioController::ApplyMusicVolume(float volume) {
    BkgAudioSource->SetVolume(volume);
    BkgAudioSourceEx->SetVolume(volume * exDecibels);
}

void AudioController::SetMusicVolume(float volume) {
    StoredSettings::SetFloat(kMusicVolumeKey, volume);
    if (instance) instance->ApplyVolumes(1, 1);
}

void AudioController::SetSoundVolume(float volume) {
    StoredSettings::SetFloat(kSoundVolumeKey, volume);
    if (instance) instance->ApplyVolumes(1, 1);
}

// With `End`, or when no clip is found, it returns before anything changes, and `action` never
// runs.
void AudioController::PlayUISoundEffect(AudioSound sound, float decibels, float bgmDecibels, bool loop, Action action) {
    if (!instance) return;
    if (sound == AudioSound::End) LogInfo("-- Audio End --");
    const AudioClip clip = ClipOf(sound);
    if (!clip) return;
    instance->ApplyVolumes(decibels, bgmDecibels);
    // The source is shared, so this setting replaces the one left by the previous interface sound.
    instance->UIAudioSource->loop = loop;
    instance->UIAudioSource->PlayOneShot(clip);
    // For a clip of 2 seconds the action runs after 1.4.
    if (action) instance->Animate().Delay(clip.Seconds() * kActionShare, std::move(action)).SetUnscaled();
}

void AudioController::PlayUIBgmEffect(AudioSound sound, float decibels, float bgmDecibels, bool loop) {
    if (!instance) return;
    AudioSource& source = *instance->UIAudioSource;
    // Stops the old sound before looking up the new clip, so the old one ends even if `sound` is
    // `End`.
    source.Stop();
    instance->ApplyVolumes(decibels, bgmDecibels);
    source.loop = loop;
    source.clip = ClipOf(sound);
    source.Play();
}

void AudioController::StopUISound() {
    if (instance) instance->UIAudioSource->Stop();
}

void AudioController::BgmPlay(AudioSound sound) {
    if (!instance) return;
    LogInfo("-- BgmPlay --");
    PlayMusic(*instance->BkgAudioSource, sound);
}

void AudioController::BgmPlayEx(AudioSound sound, float decibels) {
    if (!instance) return;
    LogInfo("-- BgmPlayEx --");
    LogInfo(" -- -- {}", instance->BkgAudioSourceEx->Volume());
    instance->exDecibels = decibels;
    // Feeds the main music's own volume back in: that source stays as it was, while the second one
    // picks up the new `exDecibels`.
    instance->ApplyMusicVolume(instance->BkgAudioSource->Volume());
    instance->BkgAudioSource->SetPaused(true);
    PlayMusic(*instance->BkgAudioSourceEx, sound);
}

void AudioController::BgmStopEx() {
    if (!instance) return;
    instance->BkgAudioSourceEx->Stop();
    instance->BkgAudioSource->SetPaused(false);
}

void AudioController::BgmStop() {
    // Goes first because it unpauses the main music, which the next line then stops.
    BgmStopEx();
    if (instance) instance->BkgAudioSource->Stop();
}

void AudioController::BgmVolumeFade(float decibels, bool fade2Org) {
    if (!instance) return;
    // Flips on each call whatever `fade2Org` says, so a dimming has to be followed by a fade back
    // before the next dimming.
    bgmFade = !bgmFade;
    const float from = instance->BkgAudioSource->Volume();
    // A stored 8 plays at 0.8; a factor of 0.5 dims it to 0.4, and the fade back returns to 0.8.
    const float to = fade2Org ? StoredVolume(kMusicVolumeKey) : from * decibels;
    // An earlier fade still under way would go on writing volumes against the new one.
    instance->musicFade.Kill();
    instance->musicFade = instance->Animate()
                              .Number(from, to, kFadeSeconds, [](float volume) { instance->ApplyMusicVolume(volume); })
                              .SetEase(Ease::Linear)
                              .SetUnscaled();
}

// Uses only the stored sound volume, without a factor, and runs `action` even when there is no
// clip.
void AudioController::PlaySoundEffect(AudioSource& source, AudioSound sound, const Action& action) {
    if (!instance) return;
    source.clip = ClipOf(sound);
    source.SetVolume(StoredVolume(kSoundVolumeKey));
    source.Play();
    if (action) action();
}

void AudioController::StopSoundEffect(AudioSource& source, const Action& action) {
    if (!instance) return;
    source.Stop();
    if (action) action();
}

}  // namespace fc
