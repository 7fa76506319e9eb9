/// Pictures and frame clips as the game refers to them. Pixels are the renderer's business.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace fc {

struct SpriteData {
    std::string path;
    /// The PNG in the shipped folder; it may hold fewer pixels than `size`.
    std::string file;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    /// The margins that keep their size when the picture is stretched.
    Edges border;
};

/// Refers to a picture of the resource cache, or to none.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteData* data) : data(data) {}

    explicit operator bool() const { return data; }
    const SpriteData* Data() const { return data; }
    std::string Path() const { return data ? data->path : ""; }
    Vec2 Size() const { return data ? data->size : Vec2(0); }
    bool operator==(const Sprite&) const = default;

private:
    const SpriteData* data = nullptr;
};

struct SpriteClip {
    std::vector<Sprite> frames;
    float framesPerSecond = 10;
    bool loops = false;

    float Seconds() const { return static_cast<float>(frames.size()) / framesPerSecond; }
};

using ClipSet = std::map<std::string, SpriteClip, std::less<>>;

}  // namespace fc
