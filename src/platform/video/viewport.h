/// Where the game's picture lies in a window. Shapes from 9:20 to 3:4 are filled; any other gets bars.
#pragma once

#include "engine/base/math.h"

namespace fc::platform {

using PixelSize = glm::ivec2;

/// Window pixels count from the top left; the engine's screen pixels from the picture's bottom left.
struct Viewport {
    static Viewport In(PixelSize window);

    Vec2 ToScreen(Vec2 windowPoint) const { return {windowPoint.x - corner.x, corner.y + size.y - windowPoint.y}; }
    Vec2 ToWindow(Vec2 screenPoint) const { return {corner.x + screenPoint.x, corner.y + size.y - screenPoint.y}; }
    /// `min` of the result is the top left corner.
    Rect ToWindow(const Rect& rect) const { return {ToWindow(rect.At({0, 1})), ToWindow(rect.At({1, 0}))}; }
    bool operator==(const Viewport&) const = default;

    /// The picture's top left corner.
    PixelSize corner{0};
    PixelSize size{0};
};

}  // namespace fc::platform
