/// Draws frames with an SDL renderer. Quads are clipped here and not by the device, so that only a change of texture
/// or of blending ends a batch.
#pragma once

#include "platform/video/picture_cache.h"

struct SDL_Vertex;

namespace fc::platform {

class QuadRenderer : public Renderer {
public:
    explicit QuadRenderer(SDL_Renderer* renderer);
    ~QuadRenderer() override;

    void Render(const DrawList& frame) override;
    /// What has been drawn and not yet presented, bars and all.
    Bitmap ReadPixels() const;
    /// How many calls to the device the last frame took.
    int BatchesDrawn() const { return batchesDrawn; }

    Viewport viewport;

private:
    enum class Mixing { Replace, Normal, Additive };

    /// A part of a quad that nothing hides.
    struct Piece {
        const Quad* quad;
        const PictureCache::Fill* fill;
        Rect clip;
    };

    /// How many quads lie behind the last backdrop that fills the screen.
    size_t CountHidden(std::span<const Quad> quads);
    /// From front to back.
    std::vector<Piece> CutIntoPieces(std::span<const Quad> quads, const std::vector<PictureCache::Fill>& fills) const;
    Rect ScreenRect() const { return {Vec2(0), viewport.size}; }
    void Clear(Color background) const;
    void Add(const Piece& piece);
    void Flush();

    SDL_Renderer* renderer;
    PictureCache pictures;
    bool isFirstFrame = true;
    int batchesDrawn = 0;

    // The batch being gathered.
    SDL_Texture* texture = nullptr;
    Mixing mixing = Mixing::Normal;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace fc::platform
