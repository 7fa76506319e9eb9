#include "platform/sound/mixer.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <new>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "platform/sdl.h"
#include "platform/storage/files.h"

namespace fc::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;
/// Tells a decoder to close what it reads from once it is done, also when it fails.
constexpr int kFreesSource = 1;
/// Anything longer is music: decoding it whole would stall a frame.
constexpr float kLongestEffectSeconds = 8;
/// What an effect's file may truly last. The length that the game is told comes from the same folder as the file, and
/// a file of some kilobytes can hold hours of silence, which decoded whole would fill the memory. A little more than
/// the longest effect, so that one whose length was rounded down is still played.
constexpr double kLongestEffectFileSeconds = 10;
/// Decoded effects are kept up to this size. One that went is decoded again at its next play, in well under a
/// millisecond.
constexpr size_t kEffectBudgetBytes = size_t{2} << 20;

struct MixDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

int ToMixVolume(float volume) { return CeilToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

void ReportUnreadable(const AudioClipData& clip, std::string_view why) {
    Faults::Report(fmt::format("Cannot read the sound {}: {}", Escaped(clip.file), why));
}

/// The bytes of the clip's file, when it is a plain file of a size that a sound may have; with none, the fault says
/// why.
std::unique_ptr<const std::string> ReadClip(const AudioClipData& clip) {
    std::error_code error;
    try {
        auto bytes =
            Files::ReadOf(Files::ShippedFolder() / clip.file, error, Files::FileKind::Plain, Files::kLargestAsset);
        if (!bytes) ReportUnreadable(clip, error.message());
        return bytes ? std::make_unique<const std::string>(std::move(*bytes)) : nullptr;
    } catch (const std::bad_alloc&) {
        // A file within the bound can still be too much for a machine that is short of memory.
        ReportUnreadable(clip, "there is not memory enough for its bytes");
        return nullptr;
    }
}

/// The decoders read from memory; the bytes must outlive what is decoded from them.
SDL_RWops* MemoryOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// The kind of music that the file's name gives, as SDL_mixer takes it when it opens a file by its name. From the bytes
/// alone, a damaged file would be taken for the last kind that is tried, and the fault would speak of that kind.
Mix_MusicType KindOf(const AudioClipData& clip) {
    if (clip.file.ends_with(".ogg")) return MUS_OGG;
    return clip.file.ends_with(".wav") ? MUS_WAV : MUS_NONE;
}

void ReportUndecodable(const AudioClipData& clip) {
    ReportUnreadable(clip, fmt::format("it is no sound that can be played ({})", Mix_GetError()));
}

/// Whether the sound is short enough to be decoded whole; when not, the fault says why. Its length is asked of the file
/// opened as music is, which reads little more than its headers.
bool IsShortEnoughForAnEffect(const AudioClipData& clip, const std::string& bytes) {
    const std::unique_ptr<Mix_Music, MixDeleter> music(Mix_LoadMUSType_RW(MemoryOf(bytes), KindOf(clip), kFreesSource));
    if (!music) {
        ReportUndecodable(clip);
        return false;
    }
    const double seconds = Mix_MusicDuration(music.get());
    if (seconds < 0) {
        ReportUnreadable(clip, fmt::format("its length cannot be learned ({})", Mix_GetError()));
        return false;
    }
    if (seconds <= kLongestEffectFileSeconds) return true;
    // To a tenth of a second, which is as close as a player cares, and with no zeros after the point.
    constexpr double kTenths = 10;
    ReportUnreadable(clip, fmt::format("it lasts {} s, longer than the {} s that an effect may",
                                       std::round(seconds * kTenths) / kTenths, kLongestEffectFileSeconds));
    return false;
}

class Mixer : public SoundOutput {
public:
    Mixer() : isOpen(audio && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        if (isOpen) Mix_AllocateChannels(kChannels);
    }

    ~Mixer() override {
        pieces.clear();
        effects.clear();
        if (isOpen) Mix_CloseAudio();
    }

    bool IsOpen() const { return isOpen; }

    Voice Play(const AudioClipData& clip, float volume, bool loop) override {
        ++lastVoice;
        clip.seconds > kLongestEffectSeconds ? PlayMusic(clip, volume, loop) : PlayEffect(clip, volume, loop);
        return lastVoice;
    }

    void SetVolume(Voice voice, float volume) override {
        ForChannelOf(voice, [&](int channel) { Mix_Volume(channel, ToMixVolume(volume)); });
        ChangePiece(voice, [&](Piece& piece) { piece.volume = volume; });
    }

    void SetPaused(Voice voice, bool paused) override {
        ForChannelOf(voice, paused ? Mix_Pause : Mix_Resume);
        ChangePiece(voice, [&](Piece& piece) { piece.isPaused = paused; });
    }

    void Stop(Voice voice) override {
        ForChannelOf(voice, Mix_HaltChannel);
        if (pieces.erase(voice)) ChooseMusic();
    }

private:
    struct Piece {
        /// Music is decoded as it plays, from these bytes, which go only after the stream.
        std::unique_ptr<const std::string> bytes;
        std::unique_ptr<Mix_Music, MixDeleter> stream;
        float volume;
        bool loops;
        bool isPaused = false;
    };

    struct Effect {
        std::unique_ptr<Mix_Chunk, MixDeleter> chunk;
        Voice lastPlayed = 0;
    };

    void PlayEffect(const AudioClipData& clip, float volume, bool loop) {
        Effect& effect = effects[clip.file];
        if (!effect.chunk) {
            const auto bytes = ReadClip(clip);
            if (!bytes || !IsShortEnoughForAnEffect(clip, *bytes)) return;
            // An effect is decoded whole, so its bytes may go at once.
            effect.chunk.reset(Mix_LoadWAV_RW(MemoryOf(*bytes), kFreesSource));
            if (!effect.chunk) return ReportUndecodable(clip);
        }
        effect.lastPlayed = lastVoice;

        const int channel = Mix_GroupAvailable(-1);
        if (channel >= 0) {
            voiceOfChannel[channel] = lastVoice;
            Mix_Volume(channel, ToMixVolume(volume));
            Mix_PlayChannel(channel, effect.chunk.get(), loop ? kForever : 0);
        }
        TrimEffects();
    }

    /// Lets the effects go that were played longest ago, as long as no channel is playing them.
    void TrimEffects() {
        const auto isPlaying = [](const Mix_Chunk* chunk) {
            for (int channel = 0; channel < kChannels; ++channel) {
                if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
            }
            return false;
        };
        size_t bytes = 0;
        std::vector<std::pair<Voice, std::string>> idle;
        for (const auto& [file, effect] : effects) {
            if (!effect.chunk) continue;
            bytes += effect.chunk->alen;
            if (!isPlaying(effect.chunk.get())) idle.emplace_back(effect.lastPlayed, file);
        }
        std::ranges::sort(idle);
        for (const auto& [played, file] : idle) {
            if (bytes <= kEffectBudgetBytes) break;
            bytes -= effects[file].chunk->alen;
            effects.erase(file);
        }
    }

    void PlayMusic(const AudioClipData& clip, float volume, bool loop) {
        auto bytes = ReadClip(clip);
        if (!bytes) return;
        std::unique_ptr<Mix_Music, MixDeleter> stream(Mix_LoadMUSType_RW(MemoryOf(*bytes), KindOf(clip), kFreesSource));
        if (!stream) return ReportUndecodable(clip);
        if (const auto current = pieces.find(streaming); current != pieces.end() && !current->second.loops) {
            pieces.erase(current);
        }
        pieces.emplace(lastVoice, Piece{std::move(bytes), std::move(stream), volume, loop});
        ChooseMusic();
    }

    /// Streams the newest piece that can be heard; with none, the one that was streaming keeps its place.
    void ChooseMusic() {
        auto chosen = pieces.find(streaming);
        for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
            if (!piece->second.isPaused && piece->second.volume > 0) chosen = piece;
        }
        if (chosen == pieces.end()) return;

        const auto& [voice, piece] = *chosen;
        Mix_VolumeMusic(ToMixVolume(piece.volume));
        if (voice != streaming) Mix_PlayMusic(piece.stream.get(), piece.loops ? kForever : 1);
        streaming = voice;
        piece.isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    void ChangePiece(Voice voice, const std::function<void(Piece&)>& change) {
        const auto piece = pieces.find(voice);
        if (piece == pieces.end()) return;
        change(piece->second);
        ChooseMusic();
    }

    void ForChannelOf(Voice voice, const std::function<void(int)>& action) const {
        const auto channel = std::ranges::find(voiceOfChannel, voice);
        if (voice != 0 && channel != voiceOfChannel.end()) action(static_cast<int>(channel - voiceOfChannel.begin()));
    }

    SdlSubsystem audio{SDL_INIT_AUDIO};
    bool isOpen;
    std::map<std::string, Effect> effects;
    std::array<Voice, kChannels> voiceOfChannel{};
    std::map<Voice, Piece> pieces;
    Voice streaming = 0;
    Voice lastVoice = 0;
};

}  // namespace

std::unique_ptr<SoundOutput> OpenMixer() {
    auto mixer = std::make_unique<Mixer>();
    if (mixer->IsOpen()) return mixer;
    LogWarning("There is no sound device ({}); playing in silence.", SDL_GetError());
    return nullptr;
}

}  // namespace fc::platform
