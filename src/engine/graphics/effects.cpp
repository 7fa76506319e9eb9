/*
 * Paints images and full-screen covers as many small quads whose corner colours are blended across
 * them. An image effect hooks itself into the image on its object, which then hands it every piece
 * in place of painting it. Dissolve and Shine cut such a piece into cells and colour each corner
 * by a function of its place in the whole image, while the spotlight and the eyelids lay out their
 * own quads.
 */
#include "engine/graphics/effects.h"

#include "engine/base/random.h"
#include "engine/scene/fields.h"

namespace fc {
namespace {

/// Cuts a piece into cells and colours their corners by `shade`, which is given fractions of the whole image.
template <class Shade>
void PaintShaded(const Painter& painter, const Quad& piece, const Rect& whole, Shade shade) {
    constexpr float kCellsAcross = 24;
    // Opposite corners are enough because pieces are upright. In a mirrored image they run from
    // right to left, which is why the sizes below are taken as absolute values.
    const Rect rect{piece.corners[0], piece.corners[2]};
    // Measured on the whole image, so that all its pieces get cells of like size. A whole of 240
    // by 120 gives 10, and a piece 35 wide is cut into 4 columns of 8.75.
    const float cellSize = std::max(whole.Size().x, whole.Size().y) / kCellsAcross;
    const int columns = CeilToInt(std::abs(rect.Size().x) / cellSize);
    const int rows = CeilToInt(std::abs(rect.Size().y) / cellSize);

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 from = Vec2(column, row) / Vec2(columns, rows);
            const Vec2 to = Vec2(column + 1, row + 1) / Vec2(columns, rows);
            Quad cell = piece;
            cell.corners = Quad::Of({rect.At(from), rect.At(to)}, {}).corners;
            cell.uv = {piece.uv.At(from), piece.uv.At(to)};
            for (size_t i = 0; i < cell.corners.size(); ++i) {
                // Fractions of the whole and not of the piece, so that the pattern runs on across
                // the seams between pieces.
                cell.colors[i] = cell.colors[i] * shade((cell.corners[i] - whole.min) / whole.Size());
            }
            painter.Add(cell);
        }
    }
}

/// Smooth patches between 0 and 1, the same on every call.
float Patches(Vec2 point) {
    constexpr float kPatchesAcross = 7;
    point *= kPatchesAcross;
    const int x = FloorToInt(point.x);
    const int y = FloorToInt(point.y);
    // Seeding by the grid point makes each value repeatable, so nothing flickers between frames
    // and neighbouring patches agree on their shared corners.
    const auto at = [](int column, int row) { return RandomSource(column * 131 + row).Range(0.0f, 1.0f); };
    const Vec2 within = point - Vec2(x, y);
    return Lerp(Lerp(at(x, y), at(x + 1, y), within.x), Lerp(at(x, y + 1), at(x + 1, y + 1), within.x), within.y);
}

}  // namespace

void ImageEffect::DeclareFields(Fields& fields) { fields("factor", factor); }

void ImageEffect::OnEnable() { Get<Image>().effect = this; }

void ImageEffect::OnDisable() {
    // The image may be missing by now, so it is looked up with a check.
    if (const auto image = Self().TryGet<Image>()) image->effect = nullptr;
}

void Dissolve::Paint(const Painter& painter, const Quad& piece, const Rect& whole) const {
    if (factor <= 0) return painter.Add(piece);
    if (factor >= 1) return;

    constexpr float kEdgeWidth = 0.3f;
    constexpr Color kEmber{1, 0.45f, 0.1f};
    // Starts one edge width below 0, so that even the lowest patch is whole at first, and ends at
    // 1, where even the highest is gone. At factor 0.5 it is 0.35, and a patch of 0.5 has 0.5
    // left: still opaque, but only a quarter of the way from ember to white.
    const float burnt = Lerp(-kEdgeWidth, 1.0f, factor);
    PaintShaded(painter, piece, whole, [&](Vec2 at) {
        const float left = Clamp01((Patches(at) - burnt) / kEdgeWidth);
        return Lerp(kEmber, colors::kWhite, left * left).WithAlpha(Clamp01(2 * left));
    });
}

void Shine::Paint(const Painter& painter, const Quad& piece, const Rect& whole) const {
    // The image goes first, since the additive light has to fall on top of it.
    painter.Add(piece);
    if (factor <= 0 || factor >= 1) return;

    constexpr float kHalfWidth = 0.12f;
    constexpr float kSlant = 0.2f;
    // Runs from -0.12 to 1.12, so the band begins and ends just outside the image and doesn't pop
    // in or out.
    const float middle = Lerp(-kHalfWidth, 1 + kHalfWidth, factor);
    Quad light = piece;
    light.blend = Blend::Additive;
    PaintShaded(painter, light, whole, [&](Vec2 at) {
        // The slant moves the band with height: at factor 0.5 its middle is at x 0.375 on the
        // bottom edge and 0.625 on the top.
        return colors::kWhite.WithAlpha(Clamp01(1 - std::abs(Lerp(at.x, 1 - at.y, kSlant) - middle) / kHalfWidth));
    });
}

Spotlight::Spotlight() {
    constexpr float kDarkness = 0.65f;
    color = colors::kBlack.WithAlpha(kDarkness);
    blocksTouches = true;
}

void Spotlight::Paint(const Painter& painter, const Rect& rect) const {
    if (hole.IsEmpty()) return painter.Add(Quad::Of(rect, color));

    constexpr float kSoftEdge = 24;
    const Rect soft = hole.Grown(Vec2(kSoftEdge));
    // Four quads join the matching sides of two rectangles, leaving the inner one open. Colours
    // blend from the outer edge to the inner.
    const auto ring = [&](const Rect& outer, const Rect& inner, Color innerColor) {
        const auto out = Quad::Of(outer, {}).corners;
        const auto in = Quad::Of(inner, {}).corners;
        for (size_t side = 0; side < out.size(); ++side) {
            const size_t next = (side + 1) % out.size();
            painter.Add({{out[side], out[next], in[next], in[side]}, {color, color, innerColor, innerColor}});
        }
    };
    // Grown by the hole's size and soft edge, so that the outer rectangle still surrounds the
    // inner one when the hole hangs over the border.
    ring(rect.Grown(Vec2(kSoftEdge) + hole.Size()), soft, color);
    ring(soft, hole, color.WithAlpha(0));
}

void Eyelids::Paint(const Painter& painter, const Rect& rect) const {
    if (openness >= 1) return;

    constexpr int kStrips = 24;
    // In halves of the height: how far the lids draw back in the middle, how much less at the sides, and their blur.
    constexpr float kWidest = 1.9f;
    constexpr float kCurve = 0.25f;
    constexpr float kBlur = 0.35f;
    const Vec2 half = rect.Size() / 2.0f;
    const auto point = [&](int strip, float side, float beyondEdge) {
        const float x = 2 * static_cast<float>(strip) / kStrips - 1;
        // In halves of the height from the centre. Fully open it is 1.55 in the middle and 1.075
        // at the sides, both beyond the rectangle. Shut it is -0.35, so each lid's blur ends
        // exactly on the centre line and no gap is left.
        const float edge = openness * kWidest * (1 - kCurve * x * x) - kBlur;
        return rect.Centre() + half * Vec2(x, side * (edge + beyondEdge));
    };
    const auto band = [&](int strip, float side, float from, float to, Color inner) {
        painter.Add({{point(strip, side, from), point(strip + 1, side, from), point(strip + 1, side, to),
                      point(strip, side, to)},
                     {inner, inner, color, color}});
    };
    for (const float side : {-1.0f, 1.0f}) {
        for (int strip = 0; strip < kStrips; ++strip) {
            // A soft band and then a solid one. The solid part is 1 long, which when shut reaches
            // from the centre just to the rectangle's edge. Neighbouring strips share their
            // points, so they join without gaps.
            band(strip, side, 0, kBlur, color.WithAlpha(0));
            band(strip, side, kBlur, kBlur + 1, color);
        }
    }
}

void Eyelids::DeclareFields(Fields& fields) {
    Graphic::DeclareFields(fields);
    fields("openness", openness);
}

}  // namespace fc
