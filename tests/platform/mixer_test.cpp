#include "platform/sound/mixer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/services.h"
#include "platform/storage/files.h"
#include "support/environment_variable.h"
#include "support/temp_folder.h"

namespace fc::platform {
namespace {

constexpr uint32_t kRate = 44100;

/// SDL's disk driver writes the mix to a file. The clips are flat levels, so its last sample tells what is playing.
class MixerTest : public testing::Test {
protected:
    MixerTest() {
        folder.Write("settings/build.json", "{}");
        services.emplace(Services::Options{folder.Path() / "saves", {}, folder.Path()});
    }

    /// A second of that level, which claims to last `seconds`.
    AudioClipData Clip(int16_t level, float seconds) const {
        const auto bytes = [](auto number) { return std::string(reinterpret_cast<char*>(&number), sizeof number); };
        std::string samples;
        for (uint32_t i = 0; i < 2 * kRate; ++i) samples += bytes(level);
        const std::string format = bytes(uint16_t{1}) + bytes(uint16_t{2}) + bytes(kRate) + bytes(4 * kRate) +
                                   bytes(uint16_t{4}) + bytes(uint16_t{16});
        const std::string body = "WAVEfmt " + bytes(uint32_t{16}) + format + "data" + bytes(4 * kRate) + samples;
        const std::string file = std::to_string(level) + ".wav";
        folder.Write(file, "RIFF" + bytes(static_cast<uint32_t>(body.size())) + body);
        return {file, file, seconds};
    }

    bool SettlesAt(int16_t level) const {
        const std::string sample(reinterpret_cast<char*>(&level), sizeof level);
        for (int tries = 0; tries < 1000; ++tries) {
            if (Files::Read(mix).value_or("").ends_with(sample)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    TempFolder folder;
    Path mix = folder.Path() / "mix.raw";
    EnvironmentVariable audioDriver{"SDL_AUDIODRIVER", "disk"};
    EnvironmentVariable mixFile{"SDL_DISKAUDIOFILE", mix.c_str()};
    std::optional<Services> services;
};

TEST_F(MixerTest, EffectsOverlapTheNewestMusicThatCanBeHeard) {
    const auto mixer = OpenMixer();
    ASSERT_TRUE(mixer);
    const auto first = mixer->Play(Clip(1024, 60), 1, true);
    const auto effect = mixer->Play(Clip(128, 1), 1, true);
    mixer->Play(Clip(64, 1), 0.5f, true);
    EXPECT_TRUE(SettlesAt(1024 + 128 + 32));

    const auto second = mixer->Play(Clip(4096, 60), 0.5f, true);
    mixer->Stop(effect);
    EXPECT_TRUE(SettlesAt(2048 + 32));
    mixer->Stop(second);
    EXPECT_TRUE(SettlesAt(1024 + 32));
    mixer->SetPaused(first, true);
    EXPECT_TRUE(SettlesAt(32));
    mixer->SetPaused(first, false);
    mixer->SetVolume(first, 0.25f);
    EXPECT_TRUE(SettlesAt(256 + 32));
}

TEST_F(MixerTest, DecodedEffectsAreLetGoOnlyOnceTheyAreSilent) {
    // Fifteen seconds of decoded sound are well over what is kept.
    constexpr int kEffects = 15;
    const auto mixer = OpenMixer();
    ASSERT_TRUE(mixer);
    std::vector<SoundOutput::Voice> voices;
    for (int16_t i = 1; i <= kEffects; ++i) voices.push_back(mixer->Play(Clip(8 * i, 1), 1, true));
    EXPECT_TRUE(SettlesAt(8 * kEffects * (kEffects + 1) / 2)) << "an effect that plays is kept";

    for (const SoundOutput::Voice voice : voices) mixer->Stop(voice);
    mixer->Play(Clip(2000, 1), 1, true);
    const auto again = mixer->Play(Clip(8, 1), 1, true);
    EXPECT_TRUE(SettlesAt(2008)) << "one that went is decoded again";
    mixer->Stop(again);
    EXPECT_TRUE(SettlesAt(2000));
}

TEST_F(MixerTest, WithNoDeviceThereIsNoOutput) {
    audioDriver.Set("none at all");
    EXPECT_EQ(OpenMixer(), nullptr);
}

}  // namespace
}  // namespace fc::platform
