/*
 * Draws a frame in two passes. The first walks the quads from front to back, leaves out those
 * behind a full-screen backdrop and cuts away what opaque quads in front cover. The second takes
 * the remaining pieces from back to front, so that blending comes out right. Pieces gather as
 * triangles in one batch, which `Flush` sends when the texture or the blending changes and at the
 * end of the frame.
 */
#include "platform/video/quad_renderer.h"

#include <ranges>
#include <utility>

#include "platform/sdl.h"
#include "platform/video/covers.h"
#include "platform/video/quad_geometry.h"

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
        // In the order of the quad's corners: bottom left, bottom right, top right, top left.
        constexpr std::array<Vec2, 4> kFractions = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        for (; count < kFractions.size(); ++count) {
            corners[count] = {quad.corners[count], quad.uv.At(kFractions[count]), quad.colors[count]};
        }
    }

    /// Keeps the part in which the position, or the place in the picture, lies within `rect`.
    void Clip(Vec2 Corner::*point, const Rect& rect) {
        for (const int axis : {0, 1}) {
            Cut(point, axis, rect.min[axis], 1);
            Cut(point, axis, rect.max[axis], -1);
        }
    }

    const Corner* begin() const { return corners.data(); }
    const Corner* end() const { return corners.data() + count; }
    int Count() const { return static_cast<int>(count); }

private:
    /// Keeps what lies on that side of the limit.
    void Cut(Vec2 Corner::*point, int axis, float limit, float side) {
        // How far inside the limit a corner lies, negative outside. With limit 10 and side -1, a
        // corner at 7 has depth 3 and one at 12 has depth -2.
        const auto depthOf = [&](const Corner& corner) { return ((corner.*point)[axis] - limit) * side; };
        if (std::all_of(begin(), end(), [&](const Corner& corner) { return depthOf(corner) >= 0; })) return;
        const Polygon whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count && count + 2 <= corners.size(); ++i) {
            const Corner& from = whole.corners[i];
            const Corner& to = whole.corners[(i + 1) % whole.count];
            if (depthOf(from) >= 0) corners[count++] = from;
            // An end that lies on the limit makes the product zero; it is kept as a corner itself
            // and needs no crossing. Written as a negation, the test also turns away NaN.
            if (!(depthOf(from) * depthOf(to) < 0)) continue;
            // With depths 3 and -2 this is 3 / 5 = 0.6, so the edge from 7 to 12 is cut at 10.
            const float t = depthOf(from) / (depthOf(from) - depthOf(to));
            // Written so that a coordinate that both ends share comes out exactly, or slices would part by a hair.
            corners[count] = {from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t,
                              Lerp(from.color, to.color, t)};
            (corners[count++].*point)[axis] = limit;
        }
    }

    // Four corners and eight cuts make twelve. `Cut` asks for room for two before each edge, so
    // with eleven in place its last turn needs 11 + 2 = 13.
    std::array<Corner, 13> corners;
    size_t count = 0;
};

SDL_Color ToBytes(Color color) {
    // Adding a half rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128.
    const auto byte = [](float value) { return static_cast<Uint8>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const SDL_Color bytes = ToBytes(color);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
}

// Speaks of colours and blending only. Whether the picture itself is opaque has to be asked
// besides, as each caller does.
bool CanHide(const Quad& quad) { return IsAsOpaqueAs(quad, 1); }

}  // namespace

QuadRenderer::QuadRenderer(SDL_Renderer* renderer) : renderer(renderer), pictures(renderer) {}

QuadRenderer::~QuadRenderer() = default;

void QuadRenderer::Render(const DrawList& frame) {
    // Comes before the pictures are resolved, so that those behind a backdrop cost this frame
    // nothing. They are only loaded ahead, after the drawing and from the second frame on.
    const size_t hidden = CountHidden(frame.quads);
    const auto quads = std::span(frame.quads).subspan(hidden);
    const std::vector<Piece> pieces = CutIntoPieces(quads, pictures.Resolve(quads, viewport.size));

    Clear(frame.background);
    batchesDrawn = 0;
    for (const Piece& piece : pieces | std::views::reverse) Add(piece);
    Flush();

    // The player is waiting for the first.
    if (!std::exchange(isFirstFrame, false)) pictures.LoadAhead(std::span(frame.quads).first(hidden), viewport.size);
    pictures.EndFrame(viewport.size);
}

size_t QuadRenderer::CountHidden(std::span<const Quad> quads) {
    // The search starts at the front. A backdrop found at index 5 gives 5: quads 0 to 4 are
    // hidden, and the backdrop itself is still drawn.
    for (size_t i = quads.size(); i-- > 0;) {
        const Quad& quad = quads[i];
        if (quad.glyph || !CanHide(quad) || !Holds(PlaceOf(quad), ScreenRect())) continue;
        if (!quad.sprite || pictures.IsOpaque(*quad.sprite)) return i;
    }
    return 0;
}

std::vector<QuadRenderer::Piece> QuadRenderer::CutIntoPieces(std::span<const Quad> quads,
                                                             const std::vector<PictureCache::Fill>& fills) const {
    std::vector<Piece> pieces;
    Covers covers;
    for (size_t i = quads.size(); i-- > 0;) {
        const Quad& quad = quads[i];
        const PictureCache::Shape& shape = fills[i].shape;
        // A picture with nothing inked neither draws nor hides anything.
        if (shape.inked.IsEmpty()) continue;
        const Rect area = BoundsOf(quad).Intersection(ScreenRect());
        for (const Rect& clip : covers.Uncovered(area, PlaceOf(quad, shape.hollow)))
            pieces.push_back({&quad, &fills[i], clip});
        // Added only after the quad's own pieces are cut, or it would hide itself. A turned quad
        // has an empty place here and so covers nothing.
        if (CanHide(quad)) covers.Add(PlaceOf(quad, shape.solid));
    }
    return pieces;
}

Bitmap QuadRenderer::ReadPixels() const {
    PixelSize size{0};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    Bitmap bitmap(size);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_BGRA32, bitmap.pixels.data(), bitmap.Pitch()) != 0) {
        ThrowSdlError("Cannot read the frame");
    }
    // The frame counts as opaque, whatever alpha blending has left in the target.
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    return bitmap;
}

void QuadRenderer::Clear(Color background) const {
    const bool hasBars = viewport.corner != PixelSize(0);
    SetDrawColor(renderer, hasBars ? kBarColor : background);
    // Clears the whole target whatever the viewport, so the bars are painted first and the
    // picture's background goes over them.
    SDL_RenderClear(renderer);
    if (!hasBars) return;
    const SDL_Rect picture{viewport.corner.x, viewport.corner.y, viewport.size.x, viewport.size.y};
    SetDrawColor(renderer, background);
    // An additive batch without a texture leaves the renderer adding, which would mix the bar
    // colour into the background.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &picture);
}

void QuadRenderer::Add(const Piece& piece) {
    const Quad& quad = *piece.quad;
    const PictureCache::Fill& fill = *piece.fill;
    Polygon polygon(quad);
    polygon.Clip(&Corner::position, piece.clip);
    if (quad.sprite) polygon.Clip(&Corner::uv, fill.shape.inked);
    if (polygon.Count() < 3) return;

    Mixing wanted = quad.blend == Blend::Additive ? Mixing::Additive : Mixing::Normal;
    const Vec2 size = piece.clip.Size();
    // Replacing overwrites what lies beneath, so the whole piece must be solid. A piece of 200 by
    // 100 pixels, 20000 in all, is above the limit of 16384; one of 100 by 100 goes on blending.
    if (size.x * size.y >= kLeastAreaToReplace && CanHide(quad) && Holds(PlaceOf(quad, fill.shape.solid), piece.clip)) {
        wanted = Mixing::Replace;
    }
    // The gathered batch has to go out before the texture and mixing that it was gathered for are
    // overwritten below.
    if (fill.texture != texture || wanted != mixing) Flush();
    texture = fill.texture;
    mixing = wanted;

    const int base = static_cast<int>(vertices.size());
    for (const Corner& corner : polygon) {
        const Vec2 position = viewport.ToWindow(corner.position);
        const Vec2 uv = fill.area.At(corner.uv);
        // SDL refuses geometry whose texture coordinates leave 0 to 1, and rounding may carry them
        // just past.
        vertices.push_back({{position.x, position.y}, ToBytes(corner.color), {Clamp01(uv.x), Clamp01(uv.y)}});
    }
    // A fan round the first corner, which suits a convex shape: five corners give the triangles 0
    // 1 2, 0 2 3 and 0 3 4. Indices count from the start of the batch, hence `base`.
    for (int i = 2; i < polygon.Count(); ++i) indices.insert(indices.end(), {base, base + i - 1, base + i});
}

void QuadRenderer::Flush() {
    if (indices.empty()) return;
    // Indexed by `Mixing`, so the order must stay that of its enumerators.
    constexpr std::array kModes = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
    const SDL_BlendMode mode = kModes[static_cast<size_t>(mixing)];
    // Geometry without a texture takes its blending from the renderer's draw mode.
    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++batchesDrawn;
    vertices.clear();
    indices.clear();
}

}  // namespace fc::platform
