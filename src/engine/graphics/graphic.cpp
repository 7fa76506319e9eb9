/*
 * Holds the fields common to everything drawable and paints the two graphics meant for the world,
 * sprites and lights. Both ignore the object's rectangle when painting: a sprite takes its area
 * from its picture, pivot and pixels per unit, and a light from its radius.
 */
#include "engine/graphics/graphic.h"

#include "engine/resources.h"
#include "engine/scene/fields.h"

namespace fc {

void Graphic::DeclareFields(Fields& fields) {
    fields("color", color);
    fields("alpha", color.a);
    fields("blocksTouches", blocksTouches);
    fields("sortingOrder", sortingOrder);
}

void SpriteGraphic::SetSprite(std::string_view path) { sprite = Resources::GetSprite(path); }

void SpriteGraphic::DeclareFields(Fields& fields) {
    Graphic::DeclareFields(fields);
    fields("sprite", sprite);
    fields("flipX", flipX);
    fields("blend", blend, {"normal", "additive"});
}

void SpriteRenderer::Paint(const Painter& painter, const Rect& rect) const {
    if (!sprite) return;
    // Uses the same bounds that touches are tested against, so the picture and its touch area
    // agree.
    Quad quad = Quad::Of(Bounds(rect), color, sprite);
    if (flipX) std::swap(quad.uv.min.x, quad.uv.max.x);
    quad.blend = blend;
    painter.Add(quad);
}

Rect SpriteRenderer::Bounds(const Rect&) const {
    if (!sprite) return {};
    const Vec2 size = sprite.Size() / pixelsPerUnit;
    Vec2 pivot = sprite.Data()->pivot;
    // Mirrors about the pivot and not the centre. A sprite 1 unit wide with its pivot at 0.25
    // spans -0.25 to 0.75, and flipped -0.75 to 0.25.
    if (flipX) pivot.x = 1 - pivot.x;
    return {-size * pivot, size * (1.0f - pivot)};
}

void SpriteRenderer::DeclareFields(Fields& fields) {
    SpriteGraphic::DeclareFields(fields);
    fields("pixelsPerUnit", pixelsPerUnit);
}

void Light::Paint(const Painter& painter, const Rect&) const {
    constexpr int kRings = 4;
    constexpr int kSectors = 16;
    constexpr float kAlphaPerIntensity = 0.3f;

    const auto point = [&](int ring, int sector) {
        // The x axis of a scaled and turned transform is the point at that radius and angle. Ring
        // 0 has radius 0, so the innermost quads shrink to triangles, and sector 16 is a full turn
        // that closes the circle.
        return Affine::From(Vec2(0), Vec2(radius * static_cast<float>(ring) / kRings),
                            360.0f * static_cast<float>(sector) / kSectors)
            .xAxis;
    };
    const auto shade = [&](int ring) {
        const float nearness = 1 - static_cast<float>(ring) / kRings;
        // Clamped before the falloff, so a strong light keeps its soft rim. With alpha 1 and
        // intensity 2 it is 0.6 at the centre, 0.15 halfway out and 0 at the rim.
        return color.WithAlpha(Clamp01(color.a * intensity * kAlphaPerIntensity) * nearness * nearness);
    };
    for (int ring = 0; ring < kRings; ++ring) {
        for (int sector = 0; sector < kSectors; ++sector) {
            painter.Add({.corners = {point(ring, sector), point(ring + 1, sector), point(ring + 1, sector + 1),
                                     point(ring, sector + 1)},
                         .colors = {shade(ring), shade(ring + 1), shade(ring + 1), shade(ring)},
                         .blend = Blend::Additive});
        }
    }
}

void Light::DeclareFields(Fields& fields) {
    Graphic::DeclareFields(fields);
    fields("radius", radius);
    fields("intensity", intensity);
}

}  // namespace fc
