#include "engine/sound/audio_source.h"

#include <fmt/core.h>

#include "engine/engine_fixture.h"
#include "engine/resources.h"

namespace fc {
namespace {

using testing::ElementsAre;

/// Writes down what is playing, and how loud.
class Speakers : public SoundOutput {
public:
    Voice Play(const AudioClipData& clip, float volume, bool loop) override {
        voices.push_back({clip.path, volume, loop});
        return static_cast<Voice>(voices.size() - 1);
    }
    void SetVolume(Voice voice, float volume) override { voices.at(voice).volume = volume; }
    void SetPaused(Voice voice, bool paused) override { voices.at(voice).isPaused = paused; }
    void Stop(Voice voice) override { voices.at(voice).isStopped = true; }

    /// What can be heard, as "path volume" with "loop" for a looping clip.
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const auto& voice : voices) {
            if (voice.isStopped || voice.isPaused) continue;
            heard.push_back(fmt::format("{} {}{}", voice.path, voice.volume, voice.loop ? " loop" : ""));
        }
        return heard;
    }

    struct Playing {
        std::string path;
        float volume;
        bool loop;
        bool isPaused = false;
        bool isStopped = false;
    };
    std::vector<Playing> voices;
};

class SoundTest : public testing::Test {
protected:
    SoundTest() {
        files.texts["res/index.json"] = R"({"sprites": {}, "clips": {},
            "sounds": {"music": {"file": "music.ogg", "seconds": 60}, "pop": {"file": "pop.wav", "seconds": 0.5}}})";
    }

    void TearDown() override { EXPECT_THAT(Faults::All(), testing::IsEmpty()); }

    MemoryFiles files;
    Speakers speakers;
    Engine engine{{.files = &files, .sound = &speakers}};
    Object& object = Object::Create("speaker");
    AudioSource& source = object.Add<AudioSource>();
};

TEST_F(SoundTest, OneShotsOverlapTheClipAndFollowItsVolume) {
    source.clip = Resources::GetSound("music");
    source.loop = true;
    source.Play();
    source.PlayOneShot(Resources::GetSound("pop"));
    source.PlayOneShot(Resources::GetSound("pop"), 0.5f);
    source.SetVolume(0.5f);
    EXPECT_THAT(speakers.Heard(), ElementsAre("music 0.5 loop", "pop 0.5", "pop 0.25"));

    source.Play();
    EXPECT_THAT(speakers.Heard(), ElementsAre("pop 0.5", "pop 0.25", "music 0.5 loop"));
    source.SetMuted(true);
    EXPECT_THAT(speakers.Heard(), ElementsAre("pop 0", "pop 0", "music 0 loop"));
    source.SetMuted(false);
    // The one-shots have ended by then, and are left alone.
    engine.Run(1);
    source.SetVolume(1);
    EXPECT_THAT(speakers.Heard(), ElementsAre("pop 0.5", "pop 0.25", "music 1 loop"));
}

TEST_F(SoundTest, AHiddenSourceFallsSilentAndPlaysNothing) {
    source.clip = Resources::GetSound("music");
    source.Play();
    source.PlayOneShot(Resources::GetSound("pop"));
    object.Hide();
    EXPECT_THAT(speakers.Heard(), testing::IsEmpty());
    source.Play();
    source.PlayOneShot(Resources::GetSound("pop"));
    EXPECT_THAT(speakers.Heard(), testing::IsEmpty());
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace fc
