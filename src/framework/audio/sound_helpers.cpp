/*
 * Plays sounds through agents that each drive one audio source. The source's volume is the set
 * volume times a level between 0 and 1, and Play, Stop and PauseCo move only that level, through
 * Fade. A group picks an agent that isn't playing, or makes one, and gives it the clip and the
 * group's volume before starting it.
 */
#include "framework/audio/sound_helpers.h"

#include "common/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace fc::framework {
namespace {

const EnumNames kTypeNames = {"Music", "Sound", "UISound"};

}  // namespace

SoundAgentHelper& SoundAgentHelper::Create(std::string name, Object& parent) {
    return Object::Create(std::move(name), &parent).Add<SoundAgentHelper>();
}

void SoundAgentHelper::SetVolume(float value) {
    volume = value;
    // Applies the new volume at the current level, so a running fade goes on undisturbed: 0.8 set
    // halfway through a fade gives the source 0.8 * 0.5 = 0.4.
    SetLevel(level);
}

void SoundAgentHelper::Play(float fadeInSeconds) {
    SetLevel(0);
    Fade(1, fadeInSeconds);
    Source().Play();
}

void SoundAgentHelper::Stop(float fadeOutSeconds) {
    Fade(0, fadeOutSeconds, [this] {
        Source().Stop();
        SetLevel(1);
    });
}

void SoundAgentHelper::PauseCo(float fadeOutSeconds) {
    Fade(0, fadeOutSeconds, [this] {
        Source().SetPaused(true);
        SetLevel(1);
    });
}

AudioSource& SoundAgentHelper::Source() const {
    const auto source = Self().TryGet<AudioSource>();
    return source ? *source : Self().Add<AudioSource>();
}

void SoundAgentHelper::SetLevel(float value) {
    level = value;
    Source().SetVolume(volume * level);
}

void SoundAgentHelper::Fade(float target, float seconds, Action then) {
    // Ending the old routine also drops the action it had pending. A Play during the fade of a
    // Stop therefore isn't cut off later by that Stop.
    StopAllRoutines();
    if (seconds > 0 && Self().IsShowing()) {
        StartRoutine(FadeToVolume(target, seconds, std::move(then)));
        return;
    }
    SetLevel(target);
    if (then) then();
}

Routine SoundAgentHelper::FadeToVolume(float target, float seconds, Action then) {
    const float start = level;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        SetLevel(Lerp(start, target, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop ends short of the target. With frames of 0.25 s, a fade of 1 s sets 0, 0.25, 0.5
    // and 0.75 of the way, and this sets the rest.
    SetLevel(target);
    if (then) then();
}

SoundAgentHelper& SoundGroupHelper::Play(AudioClip clip, float fadeInSeconds) {
    SoundAgentHelper& agent = IdleAgent();
    agent.SetSoundAsset(clip);
    agent.SetVolume(volume);
    agent.Play(fadeInSeconds);
    return agent;
}

void SoundGroupHelper::OnValueChanged() {
    for (const auto& agent : agents) agent->SetVolume(volume);
}

void SoundGroupHelper::DeclareFields(Fields& fields) {
    fields("soundModuleType", soundModuleType, kTypeNames);
    fields("volume", volume);
}

SoundAgentHelper& SoundGroupHelper::IdleAgent() {
    for (const auto& agent : agents) {
        if (!agent->IsPlaying()) return *agent;
    }
    const std::string name = MemberName(soundModuleType, kTypeNames) + std::to_string(agents.size());
    return *agents.emplace_back(SoundAgentHelper::Create(name, Self()));
}

}  // namespace fc::framework
