/*
 * Places the glyphs of one line on the screen, sharp where possible and stretched otherwise.
 * RasterScale::Follow picks the scale for rasterising; Paint multiplies font sizes by it, fetches
 * the glyphs and adds a quad for each character that is not blank. When the transform agrees with
 * that scale, quads go to whole screen pixels; otherwise they pass through the painter's
 * transform.
 */
#include "engine/text/line_painter.h"

#include "engine/text/glyph.h"
#include "engine/time/clock.h"

namespace fc {
namespace {

constexpr float kScaleTolerance = 1e-4f;
/// How far glyphs may be stretched while their text is in motion.
constexpr float kLeastStretch = 0.55f;
constexpr float kMostStretch = 1.3f;

bool IsAbout(float a, float b) { return std::abs(a - b) <= kScaleTolerance * std::abs(b); }

// Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so spacing does not change where
// coordinates turn negative.
Vec2 Rounded(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

bool MapsPixelToPixel(const Affine& toScreen, float rasterScale) {
    return IsAbout(toScreen.xAxis.x, rasterScale) && IsAbout(toScreen.yAxis.y, rasterScale);
}

Quad GlyphQuad(const Glyph& glyph, Vec2 pen, float unitsPerPixel, Color color) {
    const Coverage& shape = glyph.shape;
    const Vec2 min = pen + Vec2(shape.left, shape.top - shape.height) * unitsPerPixel;
    Quad quad = Quad::Of({min, min + Vec2(shape.width, shape.height) * unitsPerPixel}, color);
    quad.glyph = &glyph;
    return quad;
}

}  // namespace

float RasterScale::Follow(float shownScale) {
    // A first call, or one after a skipped frame, counts as rest and takes the exact scale.
    const bool isMoving = shown > 0 && frame + 1 == Time::FrameCount() && !IsAbout(shownScale, shown);
    if (!isMoving) {
        raster = shownScale;
    } else if (shownScale < kLeastStretch * raster || shownScale > kMostStretch * raster) {
        // Picks a power of two that puts the stretch above 0.65 and at most at 1.3. From a raster
        // scale of 1, a shown 1.4 moves to 2, a stretch of 0.7, and further small changes keep it.
        raster = std::exp2(std::ceil(std::log2(shownScale / kMostStretch)));
    }
    shown = shownScale;
    frame = Time::FrameCount();
    return raster;
}

void LinePainter::Paint(const TextLayout& layout, const TextLayout::Line& line, Vec2 pen, Color color,
                        float outline) const {
    const Rect reach = Rect{pen, pen + Vec2(line.width, line.size)}.Grown(Vec2(line.size / 2 + outline));
    if (painter.toScreen.Bounds(reach).Intersection(painter.clip).IsEmpty()) return;

    const bool snaps = MapsPixelToPixel(painter.toScreen, rasterScale);
    const Painter inPixels{painter.frame, Affine(), painter.clip, painter.tint};
    // Glyphs are rounded from the line's start, so that they keep their distances while the line slides.
    const Vec2 start = Rounded(painter.toScreen(pen));

    for (size_t i = line.begin; i < line.end; ++i) {
        const TextLayout::Character& character = layout.characters[i];
        if (character.isBlank) continue;
        const int wantedSize = std::max(RoundToInt(character.size * rasterScale), 1);
        const int pixelSize = std::min(wantedSize, Glyph::kLargestSize);
        const Glyph& glyph = Glyph::Get(character.typeface, character.glyph, pixelSize, outline * rasterScale);
        // A character's own colour still fades with the text, as the alphas are multiplied.
        const Color ink =
            character.color && outline == 0 ? character.color->WithAlpha(character.color->a * color.a) : color;
        // A size cut to the largest glyph no longer matches the screen pixel for pixel, so it must
        // be stretched by the other branch.
        if (snaps && pixelSize == wantedSize) {
            inPixels.Add(GlyphQuad(glyph, start + Rounded({character.x * rasterScale, 0}), 1, ink));
        } else {
            painter.Add(GlyphQuad(glyph, pen + Vec2(character.x, 0), character.size / pixelSize, ink));
        }
    }
}

}  // namespace fc
