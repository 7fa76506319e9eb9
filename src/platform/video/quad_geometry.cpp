/*
 * Works out the screen rectangles of quads, cut to each quad's clip, and tests how opaque their
 * colours are, which together serve to tell what hides what.
 */
#include "platform/video/quad_geometry.h"

namespace fc::platform {

Rect BoundsOf(const Quad& quad) {
    const auto& [p, q, r, s] = quad.corners;
    return Rect{{std::min({p.x, q.x, r.x, s.x}), std::min({p.y, q.y, r.y, s.y})},
                {std::max({p.x, q.x, r.x, s.x}), std::max({p.y, q.y, r.y, s.y})}}
        .Intersection(quad.clip);
}

Rect PlaceOf(const Quad& quad, const Rect& part) {
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
    const bool isUpright = bottomLeft.y == bottomRight.y && bottomRight.x == topRight.x && topRight.y == topLeft.y &&
                           topLeft.x == bottomLeft.x;
    const Rect whole{bottomLeft, topRight};
    const Rect shown = part.Intersection(quad.uv);
    if (!isUpright || shown.IsEmpty()) return {};
    // The division below may round, and a backdrop that came out a hair short of the screen would
    // fail `Holds`. The whole picture therefore takes its corners as they are.
    if (shown == quad.uv) return whole.Intersection(quad.clip);
    const auto place = [&](Vec2 uv) { return whole.At((uv - quad.uv.min) / quad.uv.Size()); };
    return Rect{place(shown.min), place(shown.max)}.Intersection(quad.clip);
}

bool IsAsOpaqueAs(const Quad& quad, float opacity) {
    return quad.blend == Blend::Normal &&
           std::ranges::all_of(quad.colors, [&](const Color& color) { return color.a >= opacity; });
}

}  // namespace fc::platform
