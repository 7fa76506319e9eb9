/// Makes the sideways scroll view on its object come to rest on a whole page. Each page is as wide as the view.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class ScrollView;

class Pager : public Component {
public:
    /// Pages count from 0.
    Tween TurnTo(int newPage, float seconds);
    void JumpTo(int newPage);
    void SetSwipeable(bool isSwipeable) const;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    ScrollView& View() const;
    float PageWidth() const;
    void Snap();

    /// Has a child for each page, and shows while the player may swipe.
    Handle<Object> dots;
    int page = 0;
    Tween turn;
};

}  // namespace fc
