#include "screens/main/incursion/event_tips.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/widgets/text.h"
#include "game/clock/time_controller.h"
#include "tables/records.h"

namespace fc {
namespace {

/// A description ends with its effect in brackets, which reads better on a line of its own.
std::string WithEffectBelow(std::string description) {
    if (description.ends_with("）") && Contains(description, "（")) description.insert(description.rfind("（"), "\n");
    return description;
}

}  // namespace

void EventTips::OnCreate() {
    WhenClicked("Image/btnConfirm", [this] { Confirm(); });
}

void EventTips::InitOrUpdateText(const RandomEventInfo& event, EventApplier apply, Handle<Monstereak> monster) {
    Find<Text>("Image/textTitle").Set(event.eventName);
    Find<Text>("Image/textContent").Set(WithEffectBelow(event.eventDesc));
    const bool isGlobal = event.eventType == RandomEventType::GlobalPhase;
    if (!isGlobal && !monster) LogInfo("123:{}", event.eventName);
    actionOnClick = [event, apply = std::move(apply), monster, isGlobal] {
        if (!apply) return;
        apply(event, monster);
        LogInfo("{}", isGlobal ? "事件生效...1" : monster ? "事件生效...2" : "事件生效...3");
    };
}

void EventTips::Confirm() {
    // The clock sets the staff back to work.
    TimeController::isStop = false;
    Find("..").Hide();
    if (const Action action = std::exchange(actionOnClick, {})) action();
}

}  // namespace fc
