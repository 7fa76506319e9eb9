/// What shows of the scene right now, flattened back to front. Drawing and touch both go by it, so they cannot
/// disagree. It holds plain pointers: use it at once and let it go.
#pragma once

#include "engine/graphics/graphic.h"

namespace fc {

class DisplayList {
public:
    enum class Purpose { Drawing, Touch };
    enum class Plane { BehindWorld, World, BeforeWorld };

    /// A graphic, or with none the area of a control that has no graphic to take its touches.
    struct Item {
        Object* object = nullptr;
        const Graphic* graphic = nullptr;
        Affine toScreen;
        /// The object's rectangle and what the item covers, in the object's units.
        Rect rect;
        Rect bounds;
        /// In screen pixels.
        Rect clip;
        Color tint;
        bool takesTouches = false;
        Plane plane = Plane::World;
        int sortingOrder = 0;
        float depth = 0;

        Rect VisibleRect() const { return toScreen.Bounds(bounds).Intersection(clip); }
        bool IsHitAt(Vec2 screenPoint) const;
    };

    /// For drawing, hovered and pressed buttons swell and shrink; for touch they keep their size.
    explicit DisplayList(Purpose purpose);

    const std::vector<Item>& Items() const { return items; }
    /// The object in front that a touch at this point stops at, or null.
    Object* Pick(Vec2 screenPoint) const;
    /// Replaces what `frame` held.
    void Paint(DrawList& frame) const;

private:
    struct Context;
    void Add(Object& object, Context context);

    Purpose purpose;
    std::vector<Item> items;
};

}  // namespace fc
