/*
 * Turns presses, drags and direct sets into one clamped value, and shows it through the anchors of
 * the fill and the handle. A pointer goes through Follow to SetValue, which fires the event only
 * if SetValueSilently changed the value. Loading calls SetValueSilently directly, so listeners
 * hear nothing.
 */
#include "engine/widgets/slider.h"

#include "engine/graphics/canvas.h"
#include "engine/scene/fields.h"

namespace fc {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) onValueChanged(value);
}

void Slider::SetValueSilently(float newValue) {
    if (wholeNumbers) newValue = std::round(newValue);
    // A NaN fails the comparison and becomes minValue.
    value = newValue > minValue ? std::min(newValue, maxValue) : minValue;

    const int axis = vertical ? 1 : 0;
    // An empty range shows as 0 instead of dividing by zero.
    const float fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->anchorMax[axis] = fraction;
    if (handle) handle->anchorMin[axis] = handle->anchorMax[axis] = fraction;
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = std::max(min, max);
    // Clamps the old value to the new range, so this may fire onValueChanged.
    SetValue(value);
}

void Slider::Follow(Vec2 screenPoint) {
    const Handle<Object> moving = handle ? handle : fill;
    const Rect track = ScreenRect(moving ? *moving->Parent() : Self());
    const int axis = vertical ? 1 : 0;
    SetValue(Lerp(minValue, maxValue, Clamp01((screenPoint[axis] - track.min[axis]) / track.Size()[axis])));
}

void Slider::DeclareFields(Fields& fields) {
    Control::DeclareFields(fields);
    fields("value", value);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("wholeNumbers", wholeNumbers);
    fields("vertical", vertical);
    fields("fill", fill);
    fields("handle", handle);
}

}  // namespace fc
