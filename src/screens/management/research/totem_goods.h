/// The research window's entry for the next totem, which takes three weeks and seats more staff. The weeks left are a
/// stored setting that the clock counts down.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class Image;

class TotemGoods : public Component {
public:
    /// Starts the timer of a research that the save has running, unless it is running here already: counting down or
    /// blinking at its end.
    void GetReSave();

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { InitOrUpdateText(); }
    void InitOrUpdateText() const;
    void BeginResearch();
    void ResearchDone();
    void BuildTotem() const;

    /// Covers the screen, outside the window.
    Handle<Image> imgScreenBlink;
    /// The research is still running while these do, and ends only when the blink does.
    Timer finishTimer;
    Tween blink;
};

}  // namespace fc
