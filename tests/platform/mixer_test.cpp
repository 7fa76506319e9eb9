#include "platform/sound/mixer.h"

#include <SDL.h>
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
#include "platform/storage/files.h"
#include "support/awaited.h"
#include "support/environment_variable.h"
#include "support/temp_folder.h"

namespace fc::platform {
namespace {

constexpr uint32_t kRate = 44100;

std::string BytesOf(auto number) { return std::string(reinterpret_cast<char*>(&number), sizeof number); }

/// A WAV file of 16-bit samples.
std::string Wav(uint32_t rate, uint16_t channels, const std::string& samples) {
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kBytesASample = 2;
    const uint16_t frameBytes = kBytesASample * channels;
    const std::string format = BytesOf(kPcm) + BytesOf(channels) + BytesOf(rate) + BytesOf(rate * frameBytes) +
                               BytesOf(frameBytes) + BytesOf(uint16_t{8 * kBytesASample});
    const std::string body = "WAVEfmt " + BytesOf(static_cast<uint32_t>(format.size())) + format + "data" +
                             BytesOf(static_cast<uint32_t>(samples.size())) + samples;
    return "RIFF" + BytesOf(static_cast<uint32_t>(body.size())) + body;
}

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
        constexpr uint16_t kStereo = 2;
        std::string samples;
        for (uint32_t i = 0; i < kStereo * kRate; ++i) samples += BytesOf(level);
        const std::string file = std::to_string(level) + ".wav";
        folder.Write(file, Wav(kRate, kStereo, samples));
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
    // An effect is decoded whole, and how long it is the game learns from the same folder. A small file can hold
    // enough silence to fill the memory once decoded; music streams, so it may last as long as it likes.
    constexpr uint32_t kLowRate = 1000;
    constexpr uint16_t kMono = 1;
    constexpr uint32_t kSeconds = 600;
    folder.Write("long.wav", Wav(kLowRate, kMono, std::string(sizeof(int16_t) * kLowRate * kSeconds, '\0')));
    clips.push_back({"long.wav", "long.wav", 1});
    faults.push_back("Cannot read the sound long.wav: it lasts 600 s, longer than the 10 s that an effect may");
    clips.push_back({"long.wav", "long.wav", 60});
    // On a thread of its own, so that a read that waits fails in seconds.
    auto plays = std::async(std::launch::async, [&] {
        for (const AudioClipData& clip : clips) mixer->Play(clip, 1, false);
        // The library keeps the last error of each thread, and lets it go with the thread only when asked.
        SDL_TLSCleanup();
    });
    Awaited(plays, "The reads of the sounds");
    EXPECT_THAT(Faults::All(), testing::ElementsAreArray(faults));
}

TEST_F(MixerTest, WithNoDeviceThereIsNoOutput) {
    audioDriver.Set("none at all");
    EXPECT_EQ(OpenMixer(), nullptr);
}

}  // namespace
}  // namespace fc::platform
