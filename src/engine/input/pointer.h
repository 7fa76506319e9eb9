/// Turns the pointer's moves, presses and releases into the hovers, clicks and drags of controls.
#pragma once

#include "engine/widgets/control.h"

namespace fc {

class Pointer {
public:
    static Pointer& Get();

    void Move(Vec2 to);
    void Press();
    void Release();
    void Wheel(Vec2 notches) const;

    Vec2 Position() const { return event.position; }
    bool IsHeld() const { return isHeld; }
    bool IsOver(const Control& control) const { return hovered == &control; }
    bool IsPressing(const Control& control) const { return pressed == &control; }

private:
    void BeginDrag();
    void EndPress();

    PointerEvent event;
    Handle<Control> hovered;
    /// The control under the press, usable or not: where the search for one that takes a drag starts.
    Handle<Control> underPress;
    Handle<Control> pressed;
    Handle<Control> dragged;
    bool isHeld = false;
};

}  // namespace fc
