/*
 * Turns shapes in a graphic's units into quads in screen pixels. Everything passes through
 * Painter::Add, which tints, culls and transforms before it appends to the frame, so the order of
 * calls is the order from back to front.
 */
#include "engine/graphics/draw_list.h"

namespace fc {

Quad Quad::Of(const Rect& rect, Color color, Sprite sprite, const Rect& uv) {
    return {{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}},
            {color, color, color, color},
            uv,
            sprite.Data()};
}

void Painter::Add(Quad quad) const {
    constexpr float kFaintestAlpha = 1 / 510.0f;
    for (Color& color : quad.colors) color = color * tint;
    // The threshold is half of 1/255. All four corners must be below it, since a quad that fades
    // out on one side still shows.
    if (std::ranges::all_of(quad.colors, [](const Color& color) { return color.a < kFaintestAlpha; })) return;

    for (Vec2& corner : quad.corners) corner = toScreen(corner);
    const auto [left, right] = std::ranges::minmax(quad.corners, {}, [](Vec2 corner) { return corner.x; });
    const auto [bottom, top] = std::ranges::minmax(quad.corners, {}, [](Vec2 corner) { return corner.y; });
    if (Rect{{left.x, bottom.y}, {right.x, top.y}}.Intersection(clip).IsEmpty()) return;

    quad.clip = clip;
    frame.quads.push_back(quad);
}

void Painter::Line(Vec2 from, Vec2 to, Color color, float pixelsWide) const {
    const Vec2 start = toScreen(from);
    const Vec2 end = toScreen(to);
    const Vec2 way = end - start;
    if (Length(way) == 0) return;
    // At right angles to the line and half its width long, so the width is in pixels whatever the
    // transform's scale.
    const Vec2 aside = Vec2(-way.y, way.x) * (pixelsWide / 2 / Length(way));
    Quad quad = Quad::Of({}, color);
    quad.corners = {start - aside, end - aside, end + aside, start + aside};
    // The corners are already in pixels, hence the identity transform.
    Painter{frame, {}, clip, tint}.Add(quad);
}

}  // namespace fc
