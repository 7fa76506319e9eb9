/*
 * Walks the showing objects from the scene's root, passing transform, clip, tint and order down by
 * value, so that what one child changes never reaches its siblings. Each object adds at most two
 * items, one for its graphic and one for a control that still needs an area for touches. Sorting
 * then puts the items back to front. Painting runs through them forwards and picking backwards, so
 * the item painted last is the first asked for a touch.
 */
#include "engine/graphics/display_list.h"

#include <unordered_map>

#include "engine/graphics/canvas.h"
#include "engine/scene/scene.h"
#include "engine/widgets/control.h"
#include "engine/widgets/layouts.h"

namespace fc {

/// What an object takes over from its ancestors.
struct DisplayList::Context {
    Affine toWorld;
    Affine worldToScreen;
    Rect parentRect;
    Rect clip;
    Color tint;
    Plane plane = Plane::World;
    int sortingOrder = 0;
    float depth = 0;
    bool isInCanvas = false;
    bool takesTouches = true;
    bool isListed = false;

    // Only the outermost canvas can leave the world's plane. A nested one changes nothing but the
    // sorting order, and everything under a canvas in the world keeps the world transform and
    // plane.
    void Enter(const Canvas& canvas) {
        if (!isInCanvas && !canvas.inWorld) {
            worldToScreen = {};
            plane = canvas.sortingOrder < 0 ? Plane::BehindWorld : Plane::BeforeWorld;
            depth = 0;
        }
        isInCanvas = true;
        sortingOrder = canvas.sortingOrder;
    }

    void Show(const Control::Look& look, const Rect& rect) {
        tint = tint * look.tint;
        // Scales about the rectangle's centre: with scale 0.9 and the centre at 100, the centre
        // goes to 100 * 0.1 + 100 * 0.9 = 100 and stays put. Descendants inherit the change
        // through the context.
        toWorld = toWorld * Affine::From(rect.Centre() * (1 - look.scale), Vec2(look.scale));
    }
};

namespace {

/// The running components of one object that bear on its display.
struct Roles {
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Control* control = nullptr;
    const Clip* clip = nullptr;
    const Layout* layout = nullptr;
    const Graphic* graphic = nullptr;
    /// The object has a canvas that is disabled.
    bool isSwitchedOff = false;

    explicit Roles(const Object& object) {
        for (const auto& component : object.Components()) Take(*component);
    }

private:
    enum class Role { None, Graphic, Control, Layout, Clip, Group, Canvas };

    /// Known by class, since six failing casts for each component would cost more than all the rest of the walk.
    static Role RoleOf(const Component& component) {
        static std::unordered_map<const std::type_info*, Role> known;
        // The type is that of the actual object, not of the base class, so the casts run once for
        // each concrete class and later lookups only read the map.
        const auto [entry, isNew] = known.try_emplace(&typeid(component));
        if (isNew) entry->second = FindRole(&component);
        return entry->second;
    }

    static Role FindRole(const Component* component) {
        if (dynamic_cast<const Graphic*>(component)) return Role::Graphic;
        if (dynamic_cast<const Control*>(component)) return Role::Control;
        if (dynamic_cast<const Layout*>(component)) return Role::Layout;
        if (dynamic_cast<const Clip*>(component)) return Role::Clip;
        if (dynamic_cast<const CanvasGroup*>(component)) return Role::Group;
        return dynamic_cast<const Canvas*>(component) ? Role::Canvas : Role::None;
    }

    void Take(const Component& component) {
        // The first running component of a role wins and later ones are ignored. The static cast
        // is valid because a dynamic cast has already succeeded for this very class.
        const auto fill = [&]<class T>(const T*& role) {
            if (!role && component.IsRunning()) role = static_cast<const T*>(&component);
        };
        switch (RoleOf(component)) {
            case Role::None: return;
            case Role::Graphic: return fill(graphic);
            case Role::Control: return fill(control);
            case Role::Layout: return fill(layout);
            case Role::Clip: return fill(clip);
            case Role::Group: return fill(group);
            // Noted before the fill, because a canvas that isn't running must hide the subtree and
            // not merely leave the role empty.
            case Role::Canvas: isSwitchedOff |= !component.IsRunning(); return fill(canvas);
        }
    }
};

Rect ScreenBounds() { return {Vec2(0), Screen::Size()}; }

}  // namespace

bool DisplayList::Item::IsHitAt(Vec2 screenPoint) const {
    // The visible rectangle is an upright box on the screen and too large for a rotated object, so
    // the point is also taken back into the object's units and tested there. The filter comes last
    // and can only refuse a point.
    return takesTouches && VisibleRect().Contains(screenPoint) && bounds.Contains(toScreen.Inverse()(screenPoint)) &&
           (!graphic || !graphic->touchFilter || graphic->touchFilter(screenPoint));
}

DisplayList::DisplayList(Purpose purpose) : purpose(purpose) {
    Add(Scene::Root(), {.worldToScreen = Camera::WorldToScreen(), .clip = ScreenBounds()});
    // Greater depth sorts first and so lies further back: depth 3 is painted before depth 1. The
    // sort must be stable, since items with equal keys rely on staying in tree order.
    std::ranges::stable_sort(items, {},
                             [](const Item& item) { return std::tuple(item.plane, item.sortingOrder, -item.depth); });
}

void DisplayList::Add(Object& object, Context context) {
    const Rect rect = object.LocalRect(context.parentRect);
    context.toWorld =
        context.toWorld * Affine::From(object.LocalPosition(context.parentRect), object.scale, object.rotation);
    // Rows that are scrolled well out of view are passed over whole, which keeps long lists cheap.
    if (context.isListed && !rect.IsEmpty() &&
        (context.worldToScreen * context.toWorld)
            .Bounds(rect.Grown(rect.Size()))
            .Intersection(context.clip)
            .IsEmpty()) {
        // The children are skipped along with the row. The rectangle is grown by its own size
        // beforehand, so a row just outside the clip is still walked, and an empty rectangle is
        // exempt.
        return;
    }

    const Roles roles(object);
    if (roles.isSwitchedOff) return;
    // Must come before entering the canvas: the canvas object's own depth still counts in the
    // world, while everything below it shares that depth and a screen canvas sets it back to 0.
    if (!context.isInCanvas) context.depth += object.depth;
    if (roles.canvas) context.Enter(*roles.canvas);
    if (roles.control && purpose == Purpose::Drawing) context.Show(roles.control->CurrentLook(), rect);
    if (roles.group) {
        // Nested groups multiply, so 0.5 inside 0.5 shows at 0.25. Touches that an outer group
        // lets through cannot be taken back by an inner one.
        context.tint.a *= roles.group->alpha;
        context.takesTouches &= roles.group->blocksTouches;
    }

    Item item{&object,
              roles.graphic,
              context.worldToScreen * context.toWorld,
              rect,
              rect,
              context.clip,
              context.tint,
              false,
              context.plane,
              context.sortingOrder,
              context.depth};
    if (roles.graphic) {
        if (!context.isInCanvas) item.sortingOrder = roles.graphic->sortingOrder;
        item.bounds = roles.graphic->Bounds(rect);
        // A control with an empty rectangle could not be hit through the extra item below, so its
        // graphic takes the touches over its own bounds, as a sprite in the world does.
        item.takesTouches = context.takesTouches && (roles.graphic->blocksTouches || (roles.control && rect.IsEmpty()));
        items.push_back(item);
    }
    // Reached when there is no graphic or it doesn't take touches. The item is pushed after the
    // graphic's with the same sorting keys, so it lies directly in front, and having no graphic it
    // paints nothing.
    if (roles.control && !item.takesTouches && context.takesTouches) {
        item.graphic = nullptr;
        item.bounds = rect;
        item.takesTouches = true;
        items.push_back(item);
    }

    // Done after the object's own items are made, so that only descendants are cut. Clips nest by
    // intersection, and a rotated one cuts to its upright box on the screen.
    if (roles.clip) context.clip = context.clip.Intersection(item.toScreen.Bounds(rect));
    context.parentRect = rect;
    context.isListed = roles.layout;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (Object& child = object.Child(i); child.IsShowing()) Add(child, context);
    }
}

Object* DisplayList::Pick(Vec2 screenPoint) const {
    const auto hit =
        std::find_if(items.rbegin(), items.rend(), [&](const Item& item) { return item.IsHitAt(screenPoint); });
    return hit == items.rend() ? nullptr : hit->object;
}

void DisplayList::Paint(DrawList& frame) const {
    const auto paint = [&](const Item& item) {
        if (!item.graphic || item.tint.a <= 0 || item.clip.IsEmpty()) return;
        Faults::Contain([&] { item.graphic->Paint({frame, item.toScreen, item.clip, item.tint}, item.rect); });
    };
    const auto camera = Camera::Main();
    frame.background = camera ? camera->background : colors::kBlack;
    frame.quads.clear();

    // The items are sorted by plane, so the first one before the world splits the list in two.
    // Whatever the camera's event paints in between covers the world but stays behind the front
    // canvases.
    const auto worldEnd = std::ranges::find(items, Plane::BeforeWorld, &Item::plane);
    std::for_each(items.begin(), worldEnd, paint);
    if (camera) camera->afterWorld({frame, Camera::WorldToScreen(), ScreenBounds(), {}});
    std::for_each(worldEnd, items.end(), paint);
}

}  // namespace fc
