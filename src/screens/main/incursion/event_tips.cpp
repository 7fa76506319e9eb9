#include "screens/main/incursion/event_tips.h"

#include "engine/widgets/text.h"
#include "game/clock/time_controller.h"
#include "tables/records.h"

namespace fc {

void EventTips::OnCreate() {
    WhenClicked("Image/btnConfirm", [this] { Confirm(); });
}

void EventTips::InitOrUpdateText(const RandomEventInfo& event, EventApplier apply, Handle<Monstereak> monster) {
    Find<Text>("Image/textTitle").Set(event.eventName);
    Find<Text>("Image/textContent").Set(event.eventDesc);
    actionOnClick = [event, apply = std::move(apply), monster] {
        if (apply) apply(event, monster);
    };
}

void EventTips::Confirm() {
    // The clock sets the staff back to work.
    TimeController::isStop = false;
    Find("..").Hide();
    if (const Action action = std::exchange(actionOnClick, {})) action();
}

}  // namespace fc
