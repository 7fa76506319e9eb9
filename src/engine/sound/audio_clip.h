/// A sound as the game refers to it. Its samples are the sound output's business.
#pragma once

#include <string>

namespace fc {

struct AudioClipData {
    std::string path;
    /// The OGG or WAV in the shipped folder.
    std::string file;
    float seconds = 0;
};

/// Refers to a sound of the resource cache, or to none.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(const AudioClipData* data) : data(data) {}

    explicit operator bool() const { return data; }
    const AudioClipData* Data() const { return data; }
    std::string Path() const { return data ? data->path : ""; }
    float Seconds() const { return data ? data->seconds : 0; }
    bool operator==(const AudioClip&) const = default;

private:
    const AudioClipData* data = nullptr;
};

}  // namespace fc
