/*
 * Fits the picture into a window by shortening one side when the shape is out of range, and
 * centres it.
 */
#include "platform/video/viewport.h"

#include "engine/engine.h"

namespace fc::platform {
namespace {

constexpr float kNarrowest = 9.0f / 20;
constexpr float kWidest = 3.0f / 4;
constexpr float kUsual = Screen::kReferenceSize.x / Screen::kReferenceSize.y;

}  // namespace

Viewport Viewport::In(PixelSize window) {
    PixelSize size = window;
    if (window.x > CeilToInt(window.y * kWidest)) size.x = RoundToInt(window.y * kUsual);
    // For a window of 90 by 400 the least width is 180, so the height becomes 90 / 0.45 = 200.
    if (window.x < FloorToInt(window.y * kNarrowest)) size.y = RoundToInt(window.x / kNarrowest);
    return {(window - size) / 2, {std::max(size.x, 1), std::max(size.y, 1)}};
}

}  // namespace fc::platform
