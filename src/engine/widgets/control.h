/// The base of whatever answers to the pointer.
///
/// A touch stops at the front object that blocks it and goes to the nearest control on that object or above it. A
/// drag that this control does not take goes on up, to the scroll view around a button for one, and ends the click.
#pragma once

#include "engine/scene/component.h"

namespace fc {

/// In screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The way since the last event.
    Vec2 delta{0};
};

class Control : public Component {
public:
    enum class Kind { Button, Toggle, Slider, Input, Scroll, Sprite };

    /// How a control shows its state on everything inside it.
    struct Look {
        Color tint;
        float scale = 1;
    };

    /// The nearest running control on `object` or above it, or null.
    static Control* Around(const Object* object);

    virtual Kind GetKind() const = 0;
    virtual Look CurrentLook() const { return {}; }
    /// Running and interactable, and so are the groups around it.
    bool IsUsable() const;

    virtual void OnPress(const PointerEvent&) {}
    virtual void OnRelease(const PointerEvent&) {}
    /// Released over the control that was pressed, with no drag taken in between.
    virtual void OnClick(const PointerEvent&) {}
    /// Asked once the pointer has moved some way; `way` leads from the press to there.
    virtual bool TakesDrag(Vec2 /*way*/) const { return false; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// False passes the wheel on to the control above.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

    void DeclareFields(Fields& fields) override;

    /// A control that is not interactable still blocks touches.
    bool interactable = true;

protected:
    bool IsHovered() const;
    bool IsPressed() const;
    /// Swells under the pointer, shrinks when pressed and dims when disabled.
    Look ButtonLook() const;
    /// A screen point in the object's own units.
    Vec2 ToLocal(Vec2 screenPoint) const;
};

}  // namespace fc
