/*
 * Turns taps and pointer state into callbacks, state pictures and check marks. Clicks, presses and
 * releases run the binding loaded as a field first, then the event's handlers. A button picks its
 * picture late in the frame, while a toggle sends taps through SetOn, which settles its group
 * before it reports its own change.
 */
#include "engine/widgets/button.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/resources.h"
#include "engine/scene/scene.h"

namespace fc {

void Button::Click() {
    if (!IsUsable()) return;
    boundClick();
    onClick();
}

void Button::DeclareFields(Fields& fields) {
    Control::DeclareFields(fields);
    fields("showsState", showsState);
    fields("onClick", boundClick);
}

void Button::OnLateFrame() {
    const std::string_view state = !interactable ? "_disabled" : IsPressed() ? "_pressed" : IsHovered() ? "_hover" : "";
    if (!showsState || (state.empty() && shownState.empty())) return;
    const auto image = Self().TryGet<Image>();
    // A new sprite on the image counts as a change too: if "ok" becomes "no" while pressed,
    // "no_pressed" is looked up.
    if (!image || (state == shownState && image->sprite == shownFor)) return;
    shownState = state;
    shownFor = image->sprite;
    image->overrideSprite = state.empty() ? Sprite() : Resources::TrySprite(shownFor.Path().append(state));
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    SetOnSilently(value);
    if (const auto ownGroup = Group(); ownGroup && value) {
        // A group set by hand may have toggles anywhere in the scene, so that search starts at the
        // root. The others are passed false, which skips this branch, so the calls go no deeper.
        for (const auto& other : (group ? Scene::Root() : ownGroup->Self()).AllInChildren<Toggle>(true)) {
            if (other && other != this && other->Group() == ownGroup) other->SetOn(false);
        }
    }
    if (value) boundTurnOn();
    onValueChanged(value);
}

// Raises no event and leaves the group alone; loading uses it to bring the check mark in line with
// the loaded value.
void Toggle::SetOnSilently(bool value) {
    isOn = value;
    if (checkMark) checkMark->SetActive(value);
}

void Toggle::OnClick(const PointerEvent&) {
    const auto ownGroup = Group();
    if (!isOn || !ownGroup || ownGroup->allowSwitchOff) SetOn(!isOn);
}

Handle<ToggleGroup> Toggle::Group() const { return group ? group : Self().TryGetInParents<ToggleGroup>(); }

void Toggle::DeclareFields(Fields& fields) {
    Control::DeclareFields(fields);
    fields("isOn", isOn);
    fields("checkMark", checkMark);
    fields("group", group);
    fields("onTurnOn", boundTurnOn);
}

void ToggleGroup::DeclareFields(Fields& fields) { fields("allowSwitchOff", allowSwitchOff); }

Control::Kind TouchArea::GetKind() const { return Self().TryGetInParents<Canvas>() ? Kind::Button : Kind::Sprite; }

void TouchArea::OnPress(const PointerEvent&) {
    boundPress();
    onPress();
}

void TouchArea::OnRelease(const PointerEvent&) {
    boundRelease();
    onRelease();
}

void TouchArea::OnClick(const PointerEvent&) {
    boundClick();
    onClick();
}

void TouchArea::DeclareFields(Fields& fields) {
    Control::DeclareFields(fields);
    fields("onPress", boundPress);
    fields("onRelease", boundRelease);
    fields("onClick", boundClick);
}

}  // namespace fc
