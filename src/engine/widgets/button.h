/// The controls that answer to a tap: buttons, toggles and plain touch areas.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/fields.h"
#include "engine/widgets/control.h"

namespace fc {

/// Where pictures named like the sprite of its object's image with "_hover", "_pressed" or "_disabled" exist, the
/// button shows them in those states.
class Button : public Control {
public:
    /// Does what a tap does, unless the button is not usable.
    void Click();

    Kind GetKind() const override { return Kind::Button; }
    Look CurrentLook() const override { return showsState ? ButtonLook() : Look(); }
    void OnClick(const PointerEvent&) override { Click(); }
    void DeclareFields(Fields& fields) override;

    Event<> onClick;
    /// Off for a button that is a whole panel.
    bool showsState = true;

private:
    void OnLateFrame() override;

    Binding boundClick;
    Sprite shownFor;
    std::string_view shownState;
};

class ToggleGroup;

class Toggle : public Control {
public:
    bool IsOn() const { return isOn; }
    /// Fires on a real change. In a group, turning one on turns the others off first.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    Kind GetKind() const override { return Kind::Toggle; }
    Look CurrentLook() const override { return ButtonLook(); }
    void OnClick(const PointerEvent&) override;
    void DeclareFields(Fields& fields) override;

    Event<bool> onValueChanged;
    /// Active while the toggle is on.
    Handle<Object> checkMark;
    /// Unless set, the nearest group above the toggle.
    Handle<ToggleGroup> group;

private:
    void OnLoaded() override { SetOnSilently(isOn); }
    Handle<ToggleGroup> Group() const;

    bool isOn = false;
    Binding boundTurnOn;
};

/// Lets at most one of the toggles below it be on.
class ToggleGroup : public Component {
public:
    void DeclareFields(Fields& fields) override;

    /// Whether a tap may turn off the toggle that is on.
    bool allowSwitchOff = false;
};

/// Reports presses, releases and clicks on its object, with no look of its own. It covers the object's rectangle, or
/// its graphic when the object has no size, so it also makes a world sprite touchable.
class TouchArea : public Control {
public:
    Kind GetKind() const override;
    void OnPress(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;
    void OnClick(const PointerEvent&) override;
    void DeclareFields(Fields& fields) override;

    Event<> onPress;
    Event<> onRelease;
    Event<> onClick;

private:
    Binding boundPress;
    Binding boundRelease;
    Binding boundClick;
};

}  // namespace fc
