/// The tutorial's spotlight. It darkens the screen but for a hole that closes in on one object and follows it, and it
/// lets touches through only there. The style TutorialMask makes one.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fc {

class RectMaskControl : public Component {
public:
    /// The hole starts as large as the screen. With no target the mask takes every touch.
    void SetCurTarget(Object& newTarget);
    /// Moves on to the next of `targets`; after the last it stays there.
    void SetCurTarget();
    /// Sets the half sizes of the hole for now; (0, 0) is no hole.
    void ResetTarget(float x, float y);
    void CurTargetDone();
    /// Drops the target and opens the hole over the whole screen: the mask darkens nothing and takes every touch.
    void Cover();
    Handle<Object> Target() const { return target; }

    /// In the tutorial it shows the mask, in front of its siblings and on `control`; afterwards it hides it.
    void GuideTo(Object& control);

    void DeclareFields(Fields& fields) override;

    std::vector<Handle<Object>> targets;
    int curIdx = 0;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    /// In the mask's own units.
    Rect TargetRect() const;
    /// The screen's diagonal in the mask's own units: a hole of that half size around a point of it takes it all.
    float ScreenLength() const;
    void PointAt(const Rect& place) const;

    Handle<Object> target;
    /// An optional hand that points at a target that is a control.
    Handle<Object> pointer;
    float shrinkTime = 0.15f;
    Vec2 halfSize{0};
    Vec2 shrinkVelocity{0};
};

}  // namespace fc
