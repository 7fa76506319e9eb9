/*
 * Relays what happens to a control as callbacks on its object. Clicks arrive from the control
 * itself, while hovering and pressing are polled each frame and raised only when they change. The
 * free functions below attach click actions through the same relay.
 */
#include "prototype/core/event_trigger_listener.h"

#include "engine/base/strings.h"
#include "engine/input/pointer.h"
#include "engine/widgets/button.h"
#include "prototype/core/debug_helper.h"

namespace fc::prototype {

EventTriggerListener& EventTriggerListener::Get(Object& object) {
    // Reusing the relay keeps the click handler from being registered twice.
    if (const auto known = object.TryGet<EventTriggerListener>()) return *known;
    auto& relay = object.Add<EventTriggerListener>();
    relay.Listen();
    return relay;
}

void EventTriggerListener::Listen() {
    // A button brings its own click event; other objects use their touch area, which is added if
    // there is none.
    if (const auto button = Self().TryGet<Button>()) {
        button->onClick.Add(*this, [this] { Click(); });
        control = button;
        return;
    }
    auto area = Self().TryGet<TouchArea>();
    if (!area) area = Self().Add<TouchArea>();
    area->onClick.Add(*this, [this] { Click(); });
    control = area;
}

void EventTriggerListener::OnFrame() {
    if (!control) return;
    const bool hovered = Pointer::Get().IsOver(*control);
    const bool pressed = Pointer::Get().IsPressing(*control);
    if (std::exchange(isHovered, hovered) != hovered) Raise(hovered ? onEnter : onExit);
    SetPressed(pressed);
    if (selected == this) Raise(onUpdateSelect);
}

void EventTriggerListener::Click() {
    // A quick tap begins and ends between two frames.
    SetPressed(true);
    // A tap that no frame saw thus still raises onDown and onUp before onClick. If the press was
    // already seen, the first call does nothing.
    SetPressed(false);
    Raise(onClick);
}

void EventTriggerListener::SetPressed(bool pressed) {
    if (std::exchange(isPressed, pressed) == pressed) return;
    Raise(pressed ? onDown : onUp);
    // Pressing the relay that is already selected raises no second onSelect.
    if (pressed && std::exchange(selected, this) != this) Raise(onSelect);
}

// By value, since a callback may assign its own replacement.
void EventTriggerListener::Raise(VoidDelegate callback) const {
    // An earlier callback of the same frame may have destroyed the object.
    if (callback && IsAlive()) callback(Self());
}

void OnClick(Object& object, Action action) {
    // This assigns, so a later call for the same object replaces the earlier action.
    EventTriggerListener::Get(object).onClick = [action = std::move(action)](Object&) { action(); };
}

void OnClick(Object& object, std::string trace, Action action) {
    OnClick(object, [trace = std::move(trace), action = std::move(action)] {
        DebugHelper::Log("{}", trace);
        if (action) action();
    });
}

int NumberInName(const Object& object) {
    const auto pieces = Split(object.name, '_');
    // "item_12" and "item_12_3" both give 12; "item" gives -1.
    return pieces.size() < 2 ? -1 : ParseInt(pieces[1]).value_or(-1);
}

}  // namespace fc::prototype
