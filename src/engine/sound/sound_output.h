/// What the platform provides to make sound. Nothing flows back from it, so a game plays the same with no device.
#pragma once

#include "engine/sound/audio_clip.h"

namespace fc {

class SoundOutput {
public:
    /// Names one playing of a clip. Operations on a voice that has ended do nothing.
    using Voice = int;

    virtual ~SoundOutput() = default;
    virtual Voice Play(const AudioClipData& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace fc
