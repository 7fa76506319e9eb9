#include "engine/input/pointer.h"

#include "engine/engine.h"
#include "engine/graphics/display_list.h"
#include "engine/input/input.h"

namespace fc {
namespace {

/// How far the pointer must move before a press becomes a drag, as a fraction of the screen's height.
constexpr float kDragThreshold = 0.01f;

Control* ControlAt(Vec2 position) { return Control::Around(DisplayList(DisplayList::Purpose::Touch).Pick(position)); }

/// The first usable control from `control` upward for which `test` says yes.
template <class Test>
Control* FirstUpward(Control* control, Test test) {
    while (control && !(control->IsUsable() && test(*control)))
        control = Control::Around(control->Self().Parent().Get());
    return control;
}

}  // namespace

Pointer& Pointer::Get() {
    static Pointer pointer;
    return pointer;
}

void Pointer::Move(Vec2 to) {
    event.delta = to - std::exchange(event.position, to);
    if (!dragged) hovered = ControlAt(to);
    if (!isHeld) return;
    if (!dragged && Length(to - event.pressPosition) > kDragThreshold * Screen::Height()) BeginDrag();
    if (dragged && dragged->IsUsable()) dragged->OnDrag(event);
}

void Pointer::BeginDrag() {
    const Vec2 way = event.position - event.pressPosition;
    dragged = FirstUpward(underPress.Get(), [&](const Control& control) { return control.TakesDrag(way); });
    if (!dragged) return;
    hovered = nullptr;
    if (pressed != dragged) EndPress();
    if (dragged) dragged->OnDragBegin(event);
}

void Pointer::Press() {
    if (isHeld) Release();
    isHeld = true;
    event.pressPosition = event.position;
    underPress = hovered;
    if (Input::Focus() != dynamic_cast<KeyboardFocus*>(hovered.Get())) Input::SetFocus(nullptr);
    if (!hovered || !hovered->IsUsable()) return;
    pressed = hovered;
    pressed->OnPress(event);
}

void Pointer::Release() {
    isHeld = false;
    const Handle<Control> clicked = !dragged && pressed == hovered ? pressed : nullptr;
    EndPress();
    if (const auto control = std::exchange(dragged, nullptr)) control->OnDragEnd(event);
    if (clicked && clicked->IsUsable()) clicked->OnClick(event);
    // The click may have covered the control, which would otherwise stay lit until the pointer moves.
    hovered = nullptr;
}

void Pointer::EndPress() {
    if (const auto control = std::exchange(pressed, nullptr)) control->OnRelease(event);
}

void Pointer::Wheel(Vec2 notches) const {
    FirstUpward(ControlAt(event.position), [&](Control& control) { return control.OnWheel(notches); });
}

}  // namespace fc
