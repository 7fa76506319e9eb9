/// The base of the components that draw something, and may take touches for it.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace fc {

/// Reference pixels in one unit of the world at the camera's usual size.
inline constexpr float kPixelsPerUnit = 192;

class Graphic : public Component {
public:
    /// `rect` is the object's rectangle.
    virtual void Paint(const Painter& painter, const Rect& rect) const = 0;
    /// What the graphic covers; a touch there stops at it when it blocks touches, however transparent it is.
    virtual Rect Bounds(const Rect& rect) const { return rect; }

    void DeclareFields(Fields& fields) override;

    Color color;
    bool blocksTouches = false;
    /// When set, only the screen points that it accepts are blocked.
    std::function<bool(Vec2)> touchFilter;
    /// Outside a canvas, higher orders are drawn in front.
    int sortingOrder = 0;
};

/// A graphic that shows one sprite.
class SpriteGraphic : public Graphic {
public:
    /// Shows the sprite at that resource path.
    void SetSprite(std::string_view path);

    void DeclareFields(Fields& fields) override;

    Sprite sprite;
    bool flipX = false;
    Blend blend = Blend::Normal;
};

/// A sprite in the world, at its own size around its own pivot.
class SpriteRenderer : public SpriteGraphic {
public:
    void Paint(const Painter& painter, const Rect& rect) const override;
    Rect Bounds(const Rect& rect) const override;
    void DeclareFields(Fields& fields) override;

    float pixelsPerUnit = kPixelsPerUnit;
};

/// A light, drawn as a round glow that brightens what lies behind it.
class Light : public Graphic {
public:
    void Paint(const Painter& painter, const Rect& rect) const override;
    void DeclareFields(Fields& fields) override;

    float radius = 1;
    float intensity = 1;
};

}  // namespace fc
