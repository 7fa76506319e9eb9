#include "engine/graphics/display_list.h"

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
        for (const auto& component : object.Components()) {
            if (component->IsRunning()) {
                Take(*component, graphic, control, layout, clip, group, canvas);
            } else if (dynamic_cast<const Canvas*>(component.get())) {
                isSwitchedOff = true;
            }
        }
    }

private:
    template <class... Types>
    static void Take(const Component& component, const Types*&... roles) {
        (... || (!roles && (roles = dynamic_cast<const Types*>(&component))));
    }
};

Rect ScreenBounds() { return {Vec2(0), Screen::Size()}; }

}  // namespace

bool DisplayList::Item::IsHitAt(Vec2 screenPoint) const {
    return takesTouches && VisibleRect().Contains(screenPoint) && bounds.Contains(toScreen.Inverse()(screenPoint)) &&
           (!graphic || !graphic->touchFilter || graphic->touchFilter(screenPoint));
}

DisplayList::DisplayList(Purpose purpose) : purpose(purpose) {
    Add(Scene::Root(), {.worldToScreen = Camera::WorldToScreen(), .clip = ScreenBounds()});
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
        return;
    }

    const Roles roles(object);
    if (roles.isSwitchedOff) return;
    if (!context.isInCanvas) context.depth += object.depth;
    if (roles.canvas) context.Enter(*roles.canvas);
    if (roles.control && purpose == Purpose::Drawing) context.Show(roles.control->CurrentLook(), rect);
    if (roles.group) {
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
        item.takesTouches = context.takesTouches && (roles.graphic->blocksTouches || (roles.control && rect.IsEmpty()));
        items.push_back(item);
    }
    if (roles.control && !item.takesTouches && context.takesTouches) {
        item.graphic = nullptr;
        item.bounds = rect;
        item.takesTouches = true;
        items.push_back(item);
    }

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

    const auto worldEnd = std::ranges::find(items, Plane::BeforeWorld, &Item::plane);
    std::for_each(items.begin(), worldEnd, paint);
    if (camera) camera->afterWorld({frame, Camera::WorldToScreen(), ScreenBounds(), {}});
    std::for_each(worldEnd, items.end(), paint);
}

}  // namespace fc
