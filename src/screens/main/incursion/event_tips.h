/// Tells of a random event, which takes effect when the player confirms it.
#pragma once

#include "engine/scene/component.h"
#include "screens/main/windows/window_roles.h"

namespace fc {

class EventTips : public Component, public EventPopup {
public:
    void InitOrUpdateText(const RandomEventInfo& event, EventApplier apply, Handle<Monstereak> monster) override;

private:
    void OnCreate() override;

    void Confirm();

    Action actionOnClick;
};

}  // namespace fc
