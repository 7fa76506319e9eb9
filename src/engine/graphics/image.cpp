/*
 * Paints a sprite into the object's rectangle as up to nine slices, so that the borders keep their
 * proportions while the middle stretches. The rectangle is first narrowed to the sprite's shape if
 * asked, then cut into slices, and each slice is trimmed to the filled part. Mirroring comes last,
 * and the finished piece goes to the effect if there is one, otherwise straight to the painter.
 */
#include "engine/graphics/image.h"

#include "engine/graphics/effects.h"
#include "engine/scene/fields.h"

namespace fc {
namespace {

/// The four lines that cut one axis into border, middle and border: in the rectangle, and in the picture.
struct Cuts {
    std::array<float, 4> place;
    std::array<float, 4> picture;

    // With borders of 10 in a picture 100 long, a rectangle from 0 to 300 is cut at 0, 10, 290 and
    // 300, and the picture at 0, 0.1, 0.9 and 1.
    Cuts(float min, float max, float before, float after, float pictureLength, float borderScale)
        : place{min, min + before * borderScale, max - after * borderScale, max},
          picture{0, before / pictureLength, 1 - after / pictureLength, 1} {}

    /// Where in the picture a place within that slice lies.
    float PictureAt(int slice, float at) const {
        // Divides by the slice's length, so it must not be called for a slice without any.
        return Lerp(picture[slice], picture[slice + 1], (at - place[slice]) / (place[slice + 1] - place[slice]));
    }
};

Rect FitInside(const Rect& rect, Vec2 shape) {
    // The smaller ratio fits both ways: a 50 by 50 shape in 200 by 100 is doubled to 100 by 100.
    return Rect::Around(rect.Centre(), shape * std::min(rect.Size().x / shape.x, rect.Size().y / shape.y));
}

/// Borders shrink together when the rectangle is too small for them, so corners stay round.
float BorderScaleIn(Vec2 room, const Edges& border, float wanted) {
    const Vec2 needed{border.left + border.right, border.top + border.bottom};
    for (const int axis : {0, 1}) {
        // One scale serves both axes: borders that need 60 in a room of 40 are scaled by 2/3
        // everywhere. An axis without borders is left out, which also avoids dividing by zero.
        if (needed[axis] > 0) wanted = std::min(wanted, room[axis] / needed[axis]);
    }
    return wanted;
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) Self().SetSize(sprite.Size());
}

void Image::OnLoaded() {
    // Only an image with no size of its own takes the sprite's. One stretched between anchors or
    // given a size keeps it.
    if (Self().anchorMin == Self().anchorMax && Self().sizeDelta == Vec2(0)) SetNativeSize();
}

void Image::Paint(const Painter& painter, const Rect& rect) const {
    if (rect.IsEmpty() || color.a <= 0) return;
    const Sprite shown = overrideSprite ? overrideSprite : sprite;
    // Without a sprite a plain rectangle is painted, and the size of 1 keeps the cuts from
    // dividing by zero.
    const Vec2 size = shown ? shown.Size() : Vec2(1);
    const Edges border = shown ? shown.Data()->border : Edges();
    const Rect whole = keepAspect && shown ? FitInside(rect, size) : rect;
    const float scale = BorderScaleIn(whole.Size(), border, borderScale);
    const Cuts x(whole.min.x, whole.max.x, border.left, border.right, size.x, scale);
    const Cuts y(whole.min.y, whole.max.y, border.bottom, border.top, size.y, scale);
    const Rect filled = FilledPart(whole);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice =
                Rect{{x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]}}.Intersection(filled);
            // Skips borders of no width and slices beyond the fill, and so protects the divisions
            // in PictureAt. Without borders only the middle slice is left.
            if (slice.IsEmpty()) continue;
            // Taken from the trimmed slice, so a partial fill cuts the picture off and doesn't
            // squeeze it.
            const Rect uv{{x.PictureAt(column, slice.min.x), y.PictureAt(row, slice.min.y)},
                          {x.PictureAt(column, slice.max.x), y.PictureAt(row, slice.max.y)}};
            Quad quad = Quad::Of(slice, color, shown, uv);
            quad.blend = blend;
            if (flipX) {
                // Reflects the finished corners within the whole image, so the fill is mirrored
                // too: one from the left then shows on the right.
                for (Vec2& corner : quad.corners) corner.x = whole.min.x + whole.max.x - corner.x;
            }
            effect ? effect->Paint(painter, quad, whole) : painter.Add(quad);
        }
    }
}

Rect Image::FilledPart(const Rect& whole) const {
    if (fillAmount >= 1) return whole;
    // A negative amount becomes 0, which leaves an empty part and paints nothing. At 0.25 from the
    // right, the part starts at 0.75 of the width.
    const float part = Clamp01(fillAmount);
    switch (fillFrom) {
        case FillFrom::Left: return {whole.min, whole.At({part, 1})};
        case FillFrom::Right: return {whole.At({1 - part, 0}), whole.max};
        case FillFrom::Bottom: return {whole.min, whole.At({1, part})};
        case FillFrom::Top: return {whole.At({0, 1 - part}), whole.max};
    }
    return whole;
}

void Image::DeclareFields(Fields& fields) {
    SpriteGraphic::DeclareFields(fields);
    fields("keepAspect", keepAspect);
    fields("borderScale", borderScale);
    fields("fillAmount", fillAmount);
    fields("fillFrom", fillFrom, {"left", "right", "bottom", "top"});
}

}  // namespace fc
