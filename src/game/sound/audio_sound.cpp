/*
 * Maps sounds to names and back through one table in the order of the enumeration.
 */
#include "game/sound/audio_sound.h"

#include <algorithm>
#include <iterator>

namespace fc {
namespace {

#define FC_SOUND_NAME(name) #name,
constexpr std::string_view kNames[] = {FC_AUDIO_SOUNDS(FC_SOUND_NAME)};
#undef FC_SOUND_NAME

}  // namespace

std::string_view NameOf(AudioSound sound) { return sound == AudioSound::End ? "" : kNames[static_cast<int>(sound)]; }

// A failed search ends one past the last name, and that index is the value of `End`.
AudioSound SoundNamed(std::string_view name) {
    return static_cast<AudioSound>(std::ranges::find(kNames, name) - std::begin(kNames));
}

}  // namespace fc
