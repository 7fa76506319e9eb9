/*
 * Works out what a touch would reach, from a list of the surfaces that stop touches, kept front to
 * back. The constructor takes that list once and the queries leave it unchanged. PointOn and
 * Controls go through Search, which tries a grid of points in an area, while Reaches, Obstacle and
 * TakerAt ask SurfaceAt about a single point. LeadsTo decides whether a surface counts for the
 * target. The functions at the end find objects by the last part of their path.
 */
#include "driver/reach.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"

namespace fc {
namespace {

/// Where a partly covered area is tried, as fractions of each side: the middle first, the rim last.
constexpr std::array kProbes = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.08f, 0.92f, 0.02f, 0.98f};

/// Less than a pixel cannot be aimed at.
bool CanBeAimedAt(const Rect& rect) { return rect.Size().x >= 1 && rect.Size().y >= 1; }

// A turned or slanted item fills less than the rectangle around it, and a touch filter may let
// touches through, so neither can be relied on to hide what lies behind.
bool IsSolid(const DisplayList::Item& item) {
    return item.toScreen.xAxis.y == 0 && item.toScreen.yAxis.x == 0 && !(item.graphic && item.graphic->touchFilter);
}

}  // namespace

Reach::Reach() : list(DisplayList::Purpose::Touch) {
    // The items come back to front, so the reverse walk puts the front surface first, which the
    // searches below depend on. The surfaces point at items inside `list`, which must stay
    // unchanged while they are in use.
    for (auto item = list.Items().rbegin(); item != list.Items().rend(); ++item) {
        if (!item->takesTouches) continue;
        const Rect rect = item->VisibleRect();
        if (!rect.IsEmpty()) surfaces.push_back({&*item, rect, Control::Around(item->object)});
    }
}

std::vector<std::pair<Control*, Rect>> Reach::Controls() const {
    std::vector<std::pair<Control*, Rect>> found;
    for (auto surface = surfaces.rbegin(); surface != surfaces.rend(); ++surface) {
        Control* control = surface->control;
        // A control with several surfaces is tried at one after another until one passes, and is
        // listed once, with the rectangle of that surface.
        if (!control || std::ranges::count(found, control, &std::pair<Control*, Rect>::first) > 0) continue;
        const auto isGoal = [&](const Surface& other) { return LeadsTo(other, control->Self(), control); };
        if (Search(surface->rect, isGoal) && control->IsUsable()) found.emplace_back(control, surface->rect);
    }
    return found;
}

std::optional<Vec2> Reach::PointOn(const Object& target) const {
    const Control* control = Control::Around(&target);
    if (control && !control->IsUsable()) return std::nullopt;
    for (const Rect& area : AreasOf(target)) {
        const auto point = Search(area, [&](const Surface& surface) { return LeadsTo(surface, target, control); });
        if (point) return point;
    }
    return std::nullopt;
}

bool Reach::Reaches(const Object& target, Vec2 point) const {
    const Surface* surface = SurfaceAt(point);
    return surface && LeadsTo(*surface, target, Control::Around(&target));
}

std::string Reach::Obstacle(const Object& target) const {
    const Control* control = Control::Around(&target);
    if (control && !control->IsUsable()) return "is disabled";
    const std::vector<Rect> areas = AreasOf(target);
    if (areas.empty()) return "is off the screen or scrolled out of view";

    // The centre of the first area stands for the whole target when the cover is named. With no
    // surface there, or none in the list that leads to the target, the answer is that it takes no
    // touches.
    const Surface* front = SurfaceAt(areas.front().Centre());
    const bool takesTouches =
        std::ranges::any_of(surfaces, [&](const Surface& s) { return LeadsTo(s, target, control); });
    return front && takesTouches ? "is covered by " + front->item->object->Path() : "takes no touches";
}

const Object* Reach::TakerAt(Vec2 point) const {
    const Surface* surface = SurfaceAt(point);
    if (!surface) return nullptr;
    return surface->control ? &surface->control->Self() : surface->item->object;
}

std::optional<Vec2> Reach::Search(const Rect& area, const std::function<bool(const Surface&)>& isGoal) const {
    if (!CanBeAimedAt(area)) return std::nullopt;

    // Only what overlaps the area matters, and nothing behind a surface that covers all of it.
    std::vector<std::pair<const Surface*, bool>> overlapping;
    bool hasGoal = false;
    for (const Surface& surface : surfaces) {
        const Rect shared = surface.rect.Intersection(area);
        if (shared.IsEmpty()) continue;
        hasGoal |= overlapping.emplace_back(&surface, isGoal(surface)).second;
        // Comes after the surface is recorded, so that one covering the whole area can itself be
        // the goal.
        if (shared == area && IsSolid(*surface.item)) break;
    }
    // Saves up to 81 probes, nine by nine, when nothing here leads to the goal.
    if (!hasGoal) return std::nullopt;

    // In an area 100 wide and 40 high the first point is (50, 20) from the corner, then (35, 20)
    // and (65, 20); the next row is at 14.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = area.At({x, y});
            const auto front = std::ranges::find_if(overlapping, [&](const auto& entry) {
                return entry.first->rect.Contains(point) && entry.first->item->IsHitAt(point);
            });
            if (front != overlapping.end() && front->second) return point;
        }
    }
    return std::nullopt;
}

const Reach::Surface* Reach::SurfaceAt(Vec2 point) const {
    const auto front = std::ranges::find_if(surfaces, [&](const Surface& s) { return s.item->IsHitAt(point); });
    return front == surfaces.end() ? nullptr : &*front;
}

std::vector<Rect> Reach::AreasOf(const Object& target) const {
    std::vector<Rect> areas;
    for (const DisplayList::Item& item : list.Items()) {
        if (!item.object->IsWithin(target) || !CanBeAimedAt(item.VisibleRect())) continue;
        areas.insert(item.object == &target ? areas.begin() : areas.end(), item.VisibleRect());
    }
    return areas;
}

/// `control` is the one around `target`.
bool Reach::LeadsTo(const Surface& surface, const Object& target, const Control* control) {
    // Whatever lies in a scroll view hands its drags on to it, so such a view stands for no single thing to press.
    if (control && control->GetKind() != Control::Kind::Scroll) return surface.control == control;
    return surface.item->object->IsWithin(target);
}

std::vector<Object*> AllShowing(std::string_view ending) {
    // For "Row/btnBuy[2]" this is "Row/btnBuy", as a path may carry an index that is not in the
    // object's name. Names that themselves end in a bracket are caught by the comparison with the
    // whole `ending`.
    const std::string_view lastName = ending.substr(0, ending.ends_with(']') ? ending.rfind('[') : ending.npos);
    // The leading slash makes the match begin at a whole name: "btnOk" becomes "/btnOk", which
    // fits "/Menu/btnOk" but not "/Menu/xbtnOk".
    const std::string tail = ending.starts_with('/') ? std::string(ending) : fmt::format("/{}", ending);
    std::vector<Object*> found;
    Object* exact = nullptr;
    Scene::Root().Visit(false, [&](Object& object) {
        // Paths are costly to spell out, and the name alone rules out nearly every object.
        if (object.name.empty() || !(lastName.ends_with(object.name) || ending.ends_with(object.name))) return;
        const std::string path = "/" + object.Path();
        if (path == tail) exact = &object;
        if (path.ends_with(tail)) found.push_back(&object);
    });
    // A full path wins over longer ones that end the same: "Menu" gives the object at "/Menu"
    // alone, even if "/Popup/Menu" is showing as well.
    return exact ? std::vector{exact} : found;
}

Object& FindShowing(std::string_view ending) {
    const std::vector<Object*> found = AllShowing(ending);
    if (found.empty()) throw std::runtime_error(fmt::format("no showing object has the path {}", ending));
    if (found.size() > 1) {
        throw std::runtime_error(fmt::format("{} fits {} showing objects, among them {} and {}", ending, found.size(),
                                             found[0]->Path(), found[1]->Path()));
    }
    return *found.front();
}

}  // namespace fc
