#include "platform/video/quad_renderer.h"

#include "platform/sdl.h"

namespace fc::platform {
namespace {

constexpr Color kBarColor = Color::Bytes(0x0b, 0x07, 0x10);
/// Blending costs less than a batch of its own on anything smaller, in pixels.
constexpr float kLeastAreaToReplace = 128 * 128;

struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// A quad, with room for the corner that each of eight cuts may add.
class Polygon {
public:
    explicit Polygon(const Quad& quad) {
        constexpr std::array<Vec2, 4> kFractions = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        for (; count < kFractions.size(); ++count) {
            corners[count] = {quad.corners[count], quad.uv.At(kFractions[count]), quad.colors[count]};
        }
    }

    /// Keeps the part in which the position, or the place in the picture, lies within `rect`.
    void Clip(Vec2 Corner::*point, const Rect& rect) {
        for (const int axis : {0, 1}) {
            Cut([&](const Corner& corner) { return (corner.*point)[axis] - rect.min[axis]; });
            Cut([&](const Corner& corner) { return rect.max[axis] - (corner.*point)[axis]; });
        }
    }

    const Corner* begin() const { return corners.data(); }
    const Corner* end() const { return corners.data() + count; }
    int Count() const { return static_cast<int>(count); }

private:
    template <class Depth>
    void Cut(Depth depthOf) {
        if (std::all_of(begin(), end(), [&](const Corner& corner) { return depthOf(corner) >= 0; })) return;
        const Polygon whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count && count + 2 <= corners.size(); ++i) {
            const Corner& from = whole.corners[i];
            const Corner& to = whole.corners[(i + 1) % whole.count];
            if (depthOf(from) >= 0) corners[count++] = from;
            if (!(depthOf(from) * depthOf(to) < 0)) continue;
            const float t = depthOf(from) / (depthOf(from) - depthOf(to));
            // Written so that a coordinate that both ends share comes out exactly, or slices would part by a hair.
            corners[count++] = {from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t,
                                Lerp(from.color, to.color, t)};
        }
    }

    std::array<Corner, 13> corners;
    size_t count = 0;
};

SDL_Color ToBytes(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const SDL_Color bytes = ToBytes(color);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
}

bool IsOpaque(const Quad& quad, const PictureCache::Fill& fill) {
    return fill.isOpaque && quad.blend == Blend::Normal &&
           std::ranges::all_of(quad.colors, [](const Color& color) { return color.a >= 1; });
}

/// The part of the screen that an upright quad covers; empty for a turned one.
Rect CoveredRect(const Quad& quad) {
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
    const bool isUpright = bottomLeft.y == bottomRight.y && bottomRight.x == topRight.x && topRight.y == topLeft.y &&
                           topLeft.x == bottomLeft.x;
    return isUpright ? Rect{bottomLeft, topRight}.Intersection(quad.clip) : Rect();
}

}  // namespace

QuadRenderer::QuadRenderer(SDL_Renderer* renderer) : renderer(renderer), pictures(renderer) {}

QuadRenderer::~QuadRenderer() = default;

void QuadRenderer::Render(const DrawList& frame) {
    const std::vector<PictureCache::Fill>& fills = pictures.Resolve(frame.quads, viewport.size);

    // Nothing behind the last backdrop that fills the screen can show.
    const Rect screen{Vec2(0), viewport.size};
    size_t first = 0;
    for (size_t i = 0; i < fills.size(); ++i) {
        const Quad& quad = frame.quads[i];
        if (IsOpaque(quad, fills[i]) && CoveredRect(quad).Intersection(screen) == screen) first = i;
    }

    Clear(frame.background);
    for (size_t i = first; i < fills.size(); ++i) Add(frame.quads[i], fills[i]);
    Flush();
    pictures.EndFrame(viewport.size);
}

Bitmap QuadRenderer::ReadPixels() const {
    PixelSize size{0};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    Bitmap bitmap(size);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_BGRA32, bitmap.pixels.data(), bitmap.Pitch()) != 0) {
        ThrowSdlError("Cannot read the frame");
    }
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    return bitmap;
}

void QuadRenderer::Clear(Color background) const {
    const bool hasBars = viewport.corner != PixelSize(0);
    SetDrawColor(renderer, hasBars ? kBarColor : background);
    SDL_RenderClear(renderer);
    if (!hasBars) return;
    const SDL_Rect picture{viewport.corner.x, viewport.corner.y, viewport.size.x, viewport.size.y};
    SetDrawColor(renderer, background);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &picture);
}

void QuadRenderer::Add(const Quad& quad, const PictureCache::Fill& fill) {
    if (fill.inked.IsEmpty()) return;
    Polygon polygon(quad);
    polygon.Clip(&Corner::position, quad.clip.Intersection({Vec2(0), viewport.size}));
    if (quad.sprite) polygon.Clip(&Corner::uv, fill.inked);
    if (polygon.Count() < 3) return;

    Mixing wanted = quad.blend == Blend::Additive ? Mixing::Additive : Mixing::Normal;
    if (IsOpaque(quad, fill)) {
        const Vec2 covered = CoveredRect(quad).Size();
        if (covered.x * covered.y >= kLeastAreaToReplace) wanted = Mixing::Replace;
    }
    if (fill.texture != texture || wanted != mixing) Flush();
    texture = fill.texture;
    mixing = wanted;

    const int base = static_cast<int>(vertices.size());
    for (const Corner& corner : polygon) {
        const Vec2 position = viewport.ToWindow(corner.position);
        const Vec2 uv = fill.area.At(corner.uv);
        vertices.push_back({{position.x, position.y}, ToBytes(corner.color), {Clamp01(uv.x), Clamp01(uv.y)}});
    }
    for (int i = 2; i < polygon.Count(); ++i) indices.insert(indices.end(), {base, base + i - 1, base + i});
}

void QuadRenderer::Flush() {
    if (indices.empty()) return;
    constexpr std::array kModes = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
    const SDL_BlendMode mode = kModes[static_cast<size_t>(mixing)];
    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

}  // namespace fc::platform
