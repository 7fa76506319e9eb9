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

    Viewport viewport;

private:
    enum class Mixing { Replace, Normal, Additive };

    void Clear(Color background) const;
    void Add(const Quad& quad, const PictureCache::Fill& fill);
    void Flush();

    SDL_Renderer* renderer;
    PictureCache pictures;

    // The batch being gathered.
    SDL_Texture* texture = nullptr;
    Mixing mixing = Mixing::Normal;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace fc::platform
