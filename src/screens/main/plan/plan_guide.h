/// Leads the tutorial's player through the production plan: a spotlight on the one thing to touch, and a line of advice
/// for each page.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class PlanGuide : public Component {
public:
    /// Both may be called every frame. Pages count from 0.
    void Explain(int page, Object& choice);
    void PointAt(Object& control);

private:
    void SetGuidInfo(int page);

    Handle<Object> target;
    Tween slide;
};

}  // namespace fc
