/// What a touch would reach right now. It holds plain pointers into the scene: use it before the next frame.
#pragma once

#include <optional>

#include "engine/graphics/display_list.h"
#include "engine/widgets/control.h"

namespace fc {

class Reach {
public:
    Reach();

    /// The usable controls that a touch can get to, back to front, each with the part of it that is on screen.
    std::vector<std::pair<Control*, Rect>> Controls() const;
    /// A screen point at which a touch goes to `target`, or to the control that it is a piece of.
    std::optional<Vec2> PointOn(const Object& target) const;
    bool Reaches(const Object& target, Vec2 point) const;
    /// Why `target` has no such point, as the end of a sentence about it.
    std::string Obstacle(const Object& target) const;
    /// The control that takes a touch at that point, else the object that stops it, else null.
    const Object* TakerAt(Vec2 point) const;

private:
    /// A part of the screen that stops touches.
    struct Surface {
        const DisplayList::Item* item;
        Rect rect;
        Control* control;
    };

    /// A point of `area` at which the surface in front is one that `isGoal` accepts.
    std::optional<Vec2> Search(const Rect& area, const std::function<bool(const Surface&)>& isGoal) const;
    const Surface* SurfaceAt(Vec2 point) const;
    /// The parts of `target` that are on screen, its own first.
    std::vector<Rect> AreasOf(const Object& target) const;
    static bool LeadsTo(const Surface& surface, const Object& target, const Control* control);

    DisplayList list;
    /// Front to back.
    std::vector<Surface> surfaces;
};

/// The one showing object whose path is, or else ends in, `ending`. Throws when there is none or more than one.
Object& FindShowing(std::string_view ending);
/// All of them.
std::vector<Object*> AllShowing(std::string_view ending);

}  // namespace fc
