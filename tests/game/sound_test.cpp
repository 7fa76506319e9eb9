#include <fmt/core.h>

#include "engine/resources.h"
#include "engine/sound/audio_source.h"
#include "game/rules_fixture.h"
#include "game/sound/audio_controller.h"

namespace fc {
namespace {

using namespace testing;

class SoundRules : public RulesTest {
protected:
    /// Into the workshop, whose music begins with its first frame.
    SoundRules() { Run(0.1f); }

    /// The volume of the music that is heard, or -1 with none.
    float MusicVolume() {
        for (const std::string& heard : Speakers().Heard()) {
            if (heard.ends_with(" loop")) return std::stof(heard.substr(heard.find(' ') + 1));
        }
        return -1;
    }

    static float Seconds(AudioSound sound) {
        return Resources::GetSound(fmt::format("{}{}", AudioController::AudioRoot, NameOf(sound))).Seconds();
    }
};

TEST_F(SoundRules, InterfaceSoundsOverlapAtTheStoredVolumes) {
    size_t mark = Speakers().Started();
    AudioController::PlayUISoundEffect(AudioSound::UI_Coins);
    // A volume that was never stored is silence.
    EXPECT_THAT(Speakers().Heard(mark), ElementsAre("Audio/UI_Coins 0"));

    StoredSettings::SetFloat(AudioController::kSoundVolumeKey, 5);
    StoredSettings::SetFloat(AudioController::kMusicVolumeKey, 8);
    mark = Speakers().Started();
    AudioController::PlayUISoundEffect(AudioSound::UI_Stamp, 0.5f, 0.5f);
    AudioController::PlayUISoundEffect(AudioSound::UI_Stamp, 0.5f, 0.5f);
    EXPECT_THAT(Speakers().Heard(mark), ElementsAre("Audio/UI_Stamp 0.25", "Audio/UI_Stamp 0.25"));
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);

    // A factor above 1 raises a sound only as far as the source goes.
    AudioController::PlayUISoundEffect(AudioSound::UI_Stamp, 3, 1);
    EXPECT_THAT(Speakers().Heard(mark), ElementsAre("Audio/UI_Stamp 1", "Audio/UI_Stamp 1", "Audio/UI_Stamp 1"));
    EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);

    mark = Speakers().Started();
    bool hasActed = false;
    AudioController::PlayUISoundEffect(AudioSound::End, 1, 1, false, [&] { hasActed = true; });
    Run(1);
    EXPECT_THAT(Speakers().Heard(mark), IsEmpty());
    EXPECT_FALSE(hasActed);
}

TEST_F(SoundRules, TheActionComesWhenMostOfTheSoundHasPlayed) {
    const float seconds = Seconds(AudioSound::UI_Drum);
    ASSERT_GT(seconds, 0.5f);
    bool hasActed = false;
    AudioController::PlayUISoundEffect(AudioSound::UI_Drum, 1, 1, false, [&] { hasActed = true; });
    Run(0.6f * seconds);
    EXPECT_FALSE(hasActed);
    // On the clock of the windows, which goes on while the game is paused.
    TimeController::isStop = true;
    Run(0.2f * seconds);
    EXPECT_TRUE(hasActed);
}

TEST_F(SoundRules, MusicThatPlaysGoesOnAndAFadeComesBack) {
    AudioController::SetMusicVolume(6);
    ASSERT_FLOAT_EQ(MusicVolume(), 0.6f);
    const size_t mark = Speakers().Started();
    AudioController::BgmPlay(AudioSound::MU_Comm);
    EXPECT_EQ(Speakers().Started(), mark);

    AudioController::BgmVolumeFade(0.5f, false);
    EXPECT_TRUE(AudioController::bgmFade);
    Run(0.2f);
    EXPECT_THAT(MusicVolume(), AllOf(Gt(0.3f), Lt(0.6f)));
    Run(0.3f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f);

    AudioController::BgmVolumeFade(1, true);
    EXPECT_FALSE(AudioController::bgmFade);
    Run(0.5f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
}

}  // namespace
}  // namespace fc
