/// Small pieces of behaviour that a layout can put on an object.
#pragma once

#include "engine/widgets/button.h"

namespace fc {

class Image;
class ScrollView;

/// A marquee: moves its object from right to left and starts over. It stands still while the game is paused.
class TextScroll : public Component {
private:
    void OnFirstFrame() override;

    Vec2 pos{0};
};

/// Swings its object below its parent's origin like a pendulum, on real time.
class DropShadowAnim : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnFrame() override;

    float radius = 0.15f;
    /// Degrees to either side.
    float maxAngle = 45;
    float period = 2;
};

/// A button inside a list that hands every drag, whichever way it starts, to the scroll view around it.
class VRZDrag : public Button {
public:
    bool TakesDrag(Vec2 way) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    void OnFirstFrame() override;
    void OnDisable() override { CatchTouches(true); }
    void CatchTouches(bool catches) const;

    Handle<ScrollView> anotherScrollRect;
    Handle<Image> thisRaycast;
};

/// Lets its child "gift" drift to and fro within a small box.
class GiftBox : public Component {
public:
    /// Once this is cleared every gift hides at its next move.
    static inline bool go = false;

private:
    void OnFirstFrame() override;
    void GiftFloat();

    Vec2 vec{0.1f, 0.01f};
};

/// Colours the child "Label" of a tab by whether the tab is on.
class TabLabel : public Component {
private:
    void OnCreate() override;
};

}  // namespace fc
