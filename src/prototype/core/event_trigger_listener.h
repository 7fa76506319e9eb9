/// Relays the pointer's doings on an object to one callback each. It listens to the object's button, or else gives the
/// object a touch area.
#pragma once

#include "engine/scene/component.h"

namespace fc {
class Control;
}

namespace fc::prototype {

class EventTriggerListener : public Component {
public:
    using VoidDelegate = std::function<void(Object&)>;

    /// The object's relay, attached first if it has none.
    static EventTriggerListener& Get(Object& object);

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    /// An object is selected from a press on it until a press on another relay's.
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

private:
    void OnFrame() override;

    void Listen();
    void Click();
    void SetPressed(bool pressed);
    void Raise(VoidDelegate callback) const;

    static inline Handle<EventTriggerListener> selected;

    Handle<Control> control;
    bool isHovered = false;
    bool isPressed = false;
};

/// Makes `action` the answer to a click on the object.
void OnClick(Object& object, Action action);
/// The same, with a trace line before it.
void OnClick(Object& object, std::string trace, Action action = {});

/// The number after the first "_" of a name such as "btnZone_3", or -1.
int NumberInName(const Object& object);

}  // namespace fc::prototype
