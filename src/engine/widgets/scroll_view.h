/// Moves its content within the content's parent, the viewport, by drag and wheel, with inertia. A drag across its
/// direction goes to the scroll view around it.
#pragma once

#include "engine/base/event.h"
#include "engine/widgets/control.h"

namespace fc {

class ScrollView : public Control {
public:
    static constexpr float kUnitsPerNotch = 140;

    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToTop();
    bool IsDragging() const { return isDragging; }

    Kind GetKind() const override { return Kind::Scroll; }
    void OnPress(const PointerEvent&) override { velocity = Vec2(0); }
    bool TakesDrag(Vec2 way) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;
    void DeclareFields(Fields& fields) override;

    Handle<Object> content;
    /// Optional: anchored along its parent to show the part in view, and hidden when all is.
    Handle<Object> scrollbar;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Units a second.
    Vec2 velocity{0};
    Event<> onDragBegin;
    Event<> onDragEnd;

private:
    void OnDisable() override;
    void OnLateFrame() override;

    /// The anchored positions that the content may take.
    Rect Travel() const;
    void MoveBy(Vec2 way);
    void PlaceScrollbar() const;

    Vec2 draggedThisFrame{0};
    bool isDragging = false;
};

}  // namespace fc
