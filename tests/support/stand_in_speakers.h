/// A sound output that plays nothing and notes every sound that is started, and what becomes of it.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/sound/sound_output.h"

namespace fc {

class StandInSpeakers : public SoundOutput {
public:
    Voice Play(const AudioClipData& clip, float volume, bool loop) override {
        voices.push_back({clip.path, volume, loop});
        return static_cast<Voice>(voices.size() - 1);
    }
    void SetVolume(Voice voice, float volume) override { voices.at(voice).volume = volume; }
    void SetPaused(Voice voice, bool paused) override { voices.at(voice).isPaused = paused; }
    void Stop(Voice voice) override { voices.at(voice).isStopped = true; }

    /// The sounds started since the first `from`, as "path volume", with " loop" for a looping one, that are
    /// neither stopped nor paused. A one-shot that has played to its end is still listed.
    std::vector<std::string> Heard(size_t from = 0) const {
        std::vector<std::string> heard;
        for (size_t i = from; i < voices.size(); ++i) {
            const Playing& voice = voices[i];
            if (voice.isStopped || voice.isPaused) continue;
            heard.push_back(fmt::format("{} {}{}", voice.path, voice.volume, voice.loop ? " loop" : ""));
        }
        return heard;
    }
    size_t Started() const { return voices.size(); }

private:
    struct Playing {
        std::string path;
        float volume;
        bool loop;
        bool isPaused = false;
        bool isStopped = false;
    };
    std::vector<Playing> voices;
};

}  // namespace fc
