/*
 * Routes playback and volume by sound type. Music goes to one looping agent that is made on first
 * use, while the other types go to the first group in soundGroups that has the type. SetVolume
 * stores the new volume before it tells the listeners of that type, and clips come from a path
 * table indexed by the enumeration's value.
 */
#include "framework/audio/audio_component.h"

#include <array>

#include "engine/resources.h"
#include "engine/scene/fields.h"

namespace fc::framework {
namespace {

/// By `AudioEnum` value.
constexpr std::array kAssetPaths = {
    "",
    "Audio/BGMLogo",
    "Audio/MU_Logo",
    "Audio/MU_Comm",
    "Audio/UI_BtnBottom",
    "Audio/UI_Close",
    "Audio/UI_Switch",
    "Audio/UIDingdong3",
    "Audio/UI_Coins",
    "Audio/UI_Purchase",
};
// A sound added before Purchase without a path stops the build here. The order isn't checked, so
// the paths must follow the enumeration, and Purchase must stay its last member.
static_assert(kAssetPaths.size() == static_cast<size_t>(AudioEnum::Purchase) + 1);

}  // namespace

float AudioComponent::Volume(SoundModuleType type) {
    if (type == SoundModuleType::Music) return MusicAgent().Volume();
    const auto group = FirstGroup(type);
    return group ? group->volume : 0;
}

void AudioComponent::SetVolume(SoundModuleType type, float volume) {
    if (type == SoundModuleType::Music) MusicAgent().SetVolume(volume);
    for (const auto& group : soundGroups) {
        // Reaches every group of the type, though Volume and PlaySound use only the first. Just
        // the field changes here; an agent takes it over in the group's next Play.
        if (group && group->soundModuleType == type) group->volume = volume;
    }
    onVolumeChanged[type](volume);
}

void AudioComponent::SetOnVolumeChanged(SoundModuleType type, const Tracked& owner,
                                        std::function<void(float)> listener) {
    onVolumeChanged[type].Add(owner, std::move(listener));
}

Handle<SoundAgentHelper> AudioComponent::PlaySound(SoundModuleType type, AudioEnum sound, float fadeInSeconds) {
    if (sound == AudioEnum::None) return nullptr;
    if (type == SoundModuleType::Music) {
        MusicAgent().SetSoundAsset(GetAudioClip(sound));
        MusicAgent().Play(fadeInSeconds);
        return musicAgent;
    }
    const auto group = FirstGroup(type);
    return group ? &group->Play(GetAudioClip(sound), fadeInSeconds) : nullptr;
}

AudioClip AudioComponent::GetAudioClip(AudioEnum sound) {
    return Resources::TrySound(kAssetPaths.at(static_cast<size_t>(sound)));
}

void AudioComponent::DeclareFields(Fields& fields) { fields("soundGroups", soundGroups); }

// Created on demand, so even asking for the music's volume makes the agent.
SoundAgentHelper& AudioComponent::MusicAgent() {
    if (!musicAgent) {
        musicAgent = SoundAgentHelper::Create("BackgroundMusicAgent", Self());
        musicAgent->SetLoop(true);
    }
    return *musicAgent;
}

Handle<SoundGroupHelper> AudioComponent::FirstGroup(SoundModuleType type) const {
    for (const auto& group : soundGroups) {
        if (group && group->soundModuleType == type) return group;
    }
    return nullptr;
}

}  // namespace fc::framework
