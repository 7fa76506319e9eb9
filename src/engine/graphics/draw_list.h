/// A frame as a list of quads, back to front: all that the platform's renderer needs to know of the scene.
#pragma once

#include <array>
#include <vector>

#include "engine/graphics/sprite.h"

namespace fc {

struct Glyph;

enum class Blend { Normal, Additive };

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// Shows part of a sprite, a glyph, or with neither a plain colour.
struct Quad {
    /// Bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> corners;
    std::array<Color, 4> colors;
    /// Fractions of the picture, y up; min exceeds max where it is mirrored.
    Rect uv = kWholePicture;
    const SpriteData* sprite = nullptr;
    const Glyph* glyph = nullptr;
    Blend blend = Blend::Normal;
    Rect clip;

    static Quad Of(const Rect& rect, Color color, Sprite sprite = {}, const Rect& uv = kWholePicture);
    bool operator==(const Quad&) const = default;
};

/// In screen pixels, y up. Two frames that compare equal look the same.
struct DrawList {
    Color background = colors::kBlack;
    std::vector<Quad> quads;

    bool operator==(const DrawList&) const = default;
};

/// What the platform provides to show a frame.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const DrawList& frame) = 0;
};

/// Adds the quads of one graphic, given in the graphic's own units.
struct Painter {
    DrawList& frame;
    Affine toScreen;
    Rect clip;
    Color tint;

    /// Drops a quad that cannot be seen.
    void Add(Quad quad) const;
    void Line(Vec2 from, Vec2 to, Color color, float pixelsWide = 1) const;
};

}  // namespace fc
