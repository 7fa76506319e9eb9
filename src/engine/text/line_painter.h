/// Turns the lines of a laid-out text into glyph quads.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/text/text_layout.h"

namespace fc {

/// Chooses the scale at which one text is rasterised. At rest that is the scale at which it shows; while a tween
/// scales it, glyphs of a nearby size are stretched instead, so that the frames of the tween rasterise next to nothing.
class RasterScale {
public:
    float Follow(float shownScale);

private:
    float shown = 0;
    float raster = 0;
    long frame = 0;
};

struct LinePainter {
    const Painter& painter;
    /// Glyph pixels in one unit of the text.
    float rasterScale = 1;

    /// `pen` is the left end of the baseline. With an `outline`, the outlines are painted in `color` alone.
    void Paint(const TextLayout& layout, const TextLayout::Line& line, Vec2 pen, Color color, float outline = 0) const;
};

}  // namespace fc
