/// A value in a range, shown by a fill and a handle. One that is not interactable is a progress bar.
#pragma once

#include "engine/base/event.h"
#include "engine/widgets/control.h"

namespace fc {

class Slider : public Control {
public:
    float Value() const { return value; }
    /// Clamps, and fires on a real change.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    Kind GetKind() const override { return Kind::Slider; }
    void OnPress(const PointerEvent& event) override { Follow(event.position); }
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(const PointerEvent& event) override { Follow(event.position); }
    void DeclareFields(Fields& fields) override;

    Event<float> onValueChanged;
    bool wholeNumbers = false;
    bool vertical = false;
    /// Each is anchored along its own parent, which is the track.
    Handle<Object> fill;
    Handle<Object> handle;

private:
    void OnLoaded() override { SetValueSilently(value); }
    void Follow(Vec2 screenPoint);

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
};

}  // namespace fc
