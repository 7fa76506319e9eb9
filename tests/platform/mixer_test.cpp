#include "platform/sound/mixer.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "engine/base/faults.h"
#include "platform/services.h"
#include "platform/storage/descriptor.h"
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
    /// No engine runs here to clear the faults at its end, and the next test would find them.
    ~MixerTest() override { Faults::Clear(); }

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

TEST_F(MixerTest, ASoundThatIsNoPlainFileOfABoundedSizeIsAFaultThatSaysWhyAtOnce) {
    const auto mixer = OpenMixer();
    ASSERT_TRUE(mixer);
    const auto holding = [](const Path& file) { std::ofstream(file, std::ios::binary) << "no sound"; };
    const std::pair<std::function<void(const Path&)>, std::string> cases[] = {
        {[](const Path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "Not a plain file"},
        {[](const Path& file) { std::filesystem::create_symlink("/dev/zero", file); }, "Not a plain file"},
        {[&](const Path& file) {
             holding(file);
             std::filesystem::resize_file(file, Files::kLargestAsset + 1);
         },
         "File too large"},
        {holding, "it is no sound that can be played"},
    };
    // An effect and a piece of music are read each in its own way.
    constexpr std::pair<std::string_view, float> kKinds[] = {{".wav", 1}, {".ogg", 60}};
    std::vector<AudioClipData> clips;
    std::vector<testing::Matcher<std::string>> faults;
    for (size_t i = 0; i < std::size(cases); ++i) {
        for (const auto& [extension, seconds] : kKinds) {
            const std::string file = std::to_string(i) + std::string(extension);
            cases[i].first(folder.Path() / file);
            clips.push_back({file, file, seconds});
            faults.push_back(testing::StartsWith("Cannot read the sound " + file + ": " + cases[i].second));
        }
    }
    // On a thread of its own, so that a read that waits fails in seconds; writers that come and go then let the
    // readers of a FIFO go.
    auto plays = std::async(std::launch::async, [&] {
        for (const AudioClipData& clip : clips) mixer->Play(clip, 1, false);
    });
    if (plays.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "a read waits";
        while (plays.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
            for (const AudioClipData& clip : clips) Descriptor(folder.Path() / clip.file, O_WRONLY | O_NONBLOCK);
        }
    }
    EXPECT_THAT(Faults::All(), testing::ElementsAreArray(faults));
}

TEST_F(MixerTest, WithNoDeviceThereIsNoOutput) {
    audioDriver.Set("none at all");
    EXPECT_EQ(OpenMixer(), nullptr);
}

}  // namespace
}  // namespace fc::platform
