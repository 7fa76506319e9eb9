/// Finds the texture for each quad of a frame. Sprites are loaded when they first show, and reduced to about the scale
/// at which they show: that filters them well and saves memory.
#pragma once

#include <map>
#include <span>
#include <unordered_map>

#include "engine/graphics/draw_list.h"
#include "platform/video/texture_store.h"

namespace fc::platform {

class PictureCache {
public:
    /// Fractions of a picture: all is clear outside `inked` and inside `hollow`, and opaque inside `solid`.
    struct Shape {
        Rect inked;
        Rect solid;
        Rect hollow;
    };

    /// What a quad is filled with; no texture is a plain colour.
    struct Fill {
        SDL_Texture* texture = nullptr;
        Rect area;
        Shape shape{kWholePicture, kWholePicture};
    };

    explicit PictureCache(SDL_Renderer* renderer) : store(renderer) {}

    /// One fill a quad, valid until EndFrame. A picture that cannot be read is a fault, and its fill has no ink.
    const std::vector<Fill>& Resolve(std::span<const Quad> quads, PixelSize screen);
    /// Loads one picture of quads that are hidden for now, so that they need not all be loaded in the frame that shows
    /// them; nothing, when the frame has loaded pictures already.
    void LoadAhead(std::span<const Quad> quads, PixelSize screen);
    /// Whether the sprite's file has no opacity at all, which is known without loading it.
    bool IsOpaque(const SpriteData& sprite) { return !HeaderOf(sprite).hasOpacity; }
    void EndFrame(PixelSize screen);

private:
    /// A sprite, and how often it is halved.
    using Key = std::pair<const SpriteData*, int>;

    struct Picture {
        TextureStore::Slot slot;
        Shape shape;
        bool isUnreadable = false;
    };

    /// A sprite's pixels are kept for some frames, since one that grows in a tween is soon wanted at another size.
    struct Decoded {
        Bitmap bitmap;
        int halvings = 0;
        int framesLeft = 0;
        /// Why the bitmap is empty, when it is.
        std::string whyUnreadable;
    };

    const Bitmap::Header& HeaderOf(const SpriteData& sprite);
    int HalvingsFor(const Quad& quad, float screenScale);
    int HalvingsAt(const SpriteData& sprite, float scale);
    void Load(const std::vector<Key>& missing, float screenScale);
    Fill FillOf(const Glyph& glyph);
    Fill FillOf(const Key& key);

    TextureStore store;
    std::map<Key, Picture> pictures;
    std::unordered_map<uint64_t, TextureStore::Slot> glyphs;
    std::unordered_map<const SpriteData*, Bitmap::Header> headers;
    std::unordered_map<const SpriteData*, Decoded> decoded;
    std::vector<Fill> fills;
    /// Whether the frame's own pictures had to be loaded.
    bool hasLoaded = false;
    /// Since the allocator was last told to hand back what it keeps.
    size_t freedBytes = 0;
};

}  // namespace fc::platform
