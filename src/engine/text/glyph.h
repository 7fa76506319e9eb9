/// Characters as pictures at the size at which they show, and the bounded cache that keeps them.
#pragma once

#include "engine/text/typeface.h"

namespace fc {

struct Glyph {
    static constexpr int kLargestSize = 400;

    /// The glyph stays valid to the end of the frame. With an `outline`, in pixels, it is the shape grown by that much.
    static const Glyph& Get(Typeface typeface, uint32_t index, int pixelSize, float outline = 0);

    /// Equal for glyphs that look the same, however often the cache has been turned over.
    uint64_t key = 0;
    /// It has a clear margin, so that it can be drawn turned or scaled with smooth edges.
    Coverage shape;
};

}  // namespace fc
