/*
 * Moves a content object inside its parent by drag, wheel or glide. Travel gives the range of
 * anchored positions, and every move goes through MoveBy, which holds the content in that range.
 * Drags add up their way during a frame; OnLateFrame turns it into a speed, lets the content glide
 * on after release and places the scrollbar last, so that it matches the new position.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace fc {
namespace {

/// The part of its speed that a glide keeps after a second, and the speed at which it stops.
constexpr float kGlideKept = 0.1f;
// In the content's units per second.
constexpr float kSlowestGlide = 10;
/// How quickly the speed at release follows the latest frames of a drag.
constexpr float kSpeedSmoothing = 0.5f;
// As a share of the track.
constexpr float kShortestScrollbar = 0.08f;

}  // namespace

Rect ScrollView::Travel() const {
    const Rect view = content->Parent()->LocalRect();
    const Rect own = content->LocalRect(view);
    const Vec2 anchor = content->LocalPosition(view) - content->anchoredPosition;
    // At min the content's top right meets the view's, at max the bottom left corners meet. For a
    // 1000 high content in a 300 high view, both anchored and pivoted at the top, y runs from 0 at
    // the top to 700 at the bottom.
    Rect travel{view.max - own.max - anchor, view.min - own.min - anchor};
    // Content that is smaller than the view rests at its top left.
    travel.min.x = std::min(travel.min.x, travel.max.x);
    // These two lines also keep min from exceeding max, which std::clamp in MoveBy requires.
    travel.max.y = std::max(travel.min.y, travel.max.y);
    return travel;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    // Counted from max, so x is 0 at the left and y is 1 at the top.
    const Vec2 position = (travel.max - content->anchoredPosition) / travel.Size();
    return {Clamp01(position.x), travel.Size().y > 0 ? Clamp01(position.y) : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    velocity = Vec2(0);
    // Going through MoveBy leaves an axis that does not scroll where it is.
    MoveBy(Travel().At(1.0f - position) - content->anchoredPosition);
}

void ScrollView::ScrollToTop() { SetNormalizedPosition({0, 1}); }

bool ScrollView::TakesDrag(Vec2 way) const { return std::abs(way.x) > std::abs(way.y) ? horizontal : vertical; }

void ScrollView::OnDragBegin(const PointerEvent&) {
    isDragging = true;
    velocity = Vec2(0);
    onDragBegin();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // The difference of two converted points drops the object's offset and keeps its scale.
    const Vec2 way = ToLocal(event.position) - ToLocal(event.position - event.delta);
    draggedThisFrame += way;
    MoveBy(way);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    isDragging = false;
    if (!inertia) velocity = Vec2(0);
    onDragEnd();
}

bool ScrollView::OnWheel(Vec2 notches) {
    // Most mice have one wheel, so it also drives a view that scrolls only sideways.
    const Vec2 way = kUnitsPerNotch * (vertical ? -notches : Vec2(notches.y - notches.x, 0));
    const Vec2 before = content->anchoredPosition;
    // A wheel step reports itself as a short drag, so listeners to drags hear of it too.
    onDragBegin();
    velocity = Vec2(0);
    MoveBy(way);
    onDragEnd();
    // At the end of its travel the view did not move, so the wheel passes to the control above.
    return content->anchoredPosition != before;
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = Vec2(0);
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    const float seconds = Time::UnscaledDelta();
    if (isDragging) {
        // Each frame goes halfway to the latest speed: a steady 1000 gives 500, 750, 875. Holding
        // still before release bleeds the speed away, so no glide follows. A frame of zero length
        // would divide by zero.
        if (seconds > 0) velocity = Lerp(velocity, draggedThisFrame / seconds, kSpeedSmoothing);
    } else {
        // The power makes the decay independent of the frame rate: 1000 falls to 100 after a
        // second, whatever the number of frames.
        velocity *= Length(velocity) < kSlowestGlide ? 0 : std::pow(kGlideKept, seconds);
        MoveBy(velocity * seconds);
    }
    draggedThisFrame = Vec2(0);
    PlaceScrollbar();
}

void ScrollView::MoveBy(Vec2 way) {
    const Rect travel = Travel();
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float& position = content->anchoredPosition[axis];
        const float wanted = position + way[axis];
        position = std::clamp(wanted, travel.min[axis], travel.max[axis]);
        // Hitting an edge stops the glide on that axis only.
        if (position != wanted) velocity[axis] = 0;
    }
}

void ScrollView::PlaceScrollbar() const {
    if (!scrollbar) return;
    const int axis = vertical ? 1 : 0;
    // A view of 300 over content of 1000 gives a bar of 0.3, which spans 0.7 to 1 at the top.
    // Content of 5000 would give 0.06 and is raised to 0.08.
    const float inView = std::max(kShortestScrollbar, content->Parent()->Size()[axis] / content->Size()[axis]);
    scrollbar->SetActive(inView < 1);
    if (!scrollbar->IsActive()) return;
    scrollbar->anchorMin[axis] = NormalizedPosition()[axis] * (1 - inView);
    scrollbar->anchorMax[axis] = scrollbar->anchorMin[axis] + inView;
}

void ScrollView::DeclareFields(Fields& fields) {
    Control::DeclareFields(fields);
    fields("content", content);
    fields("scrollbar", scrollbar);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("inertia", inertia);
}

}  // namespace fc
