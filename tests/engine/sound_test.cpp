#include "engine/sound/audio_source.h"

#include "engine/engine_fixture.h"
#include "engine/resources.h"
#include "support/stand_in_speakers.h"

namespace fc {
namespace {

using testing::ElementsAre;

class SoundTest : public testing::Test {
protected:
    SoundTest() {
        files.texts["res/index.json"] = R"({"sprites": {}, "clips": {},
            "sounds": {"music": {"file": "music.ogg", "seconds": 60}, "pop": {"file": "pop.wav", "seconds": 0.5}}})";
    }

    void TearDown() override { EXPECT_THAT(Faults::All(), testing::IsEmpty()); }

    MemoryFiles files;
    StandInSpeakers speakers;
    // Holds the addresses of files and speakers, so both are declared before it. The object and
    // its source follow, since they need the engine.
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
    // The source's volume multiplies each one-shot's own: 1 * 0.5 = 0.5 and 0.5 * 0.5 = 0.25.
    source.SetVolume(0.5f);
    EXPECT_THAT(speakers.Heard(), ElementsAre("music 0.5 loop", "pop 0.5", "pop 0.25"));

    // Playing again restarts the clip, which moves to the end of the list, while the one-shots
    // sound on.
    source.Play();
    EXPECT_THAT(speakers.Heard(), ElementsAre("pop 0.5", "pop 0.25", "music 0.5 loop"));
    // Muting leaves the volume itself alone, so 0.5 is back once it is lifted.
    source.SetMuted(true);
    EXPECT_THAT(speakers.Heard(), ElementsAre("pop 0", "pop 0", "music 0 loop"));
    source.SetMuted(false);
    // The one-shots have ended by then, and are left alone.
    engine.Run(1);
    source.SetVolume(1);
    // Had the ended one-shots been touched, they would read 1 and 0.5 here.
    EXPECT_THAT(speakers.Heard(), ElementsAre("pop 0.5", "pop 0.25", "music 1 loop"));
}

TEST_F(SoundTest, AHiddenSourceFallsSilentAndPlaysNothing) {
    source.clip = Resources::GetSound("music");
    source.Play();
    source.PlayOneShot(Resources::GetSound("pop"));
    // Hiding stops the clip and the one-shot, and whatever is asked for while hidden is dropped.
    object.Hide();
    EXPECT_THAT(speakers.Heard(), testing::IsEmpty());
    source.Play();
    source.PlayOneShot(Resources::GetSound("pop"));
    EXPECT_THAT(speakers.Heard(), testing::IsEmpty());
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace fc
