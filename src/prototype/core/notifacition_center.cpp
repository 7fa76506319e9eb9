/*
 * Listeners are kept in one list for each event type, and a post calls those of its type before it
 * returns. A listener whose owner is gone is passed over in delivery, and is dropped from its list
 * when another registers for the same type.
 */
#include "prototype/core/notifacition_center.h"

#include <stdexcept>

#include "engine/base/log.h"

namespace fc::prototype {
namespace {

std::string_view NameOf(NotifyType type) {
    // The names are found by the enum's value, so they must keep the order and number of
    // NotifyType.
    constexpr std::string_view kNames[] = {"Default",        "TIME_UI",        "PERCENT_UI",  "CATTRIBUTES_UI",
                                           "BATTRIBUTES_UI", "FATTRIBUTES_UI", "BWINDOWSEND", "UI"};
    return kNames[static_cast<int>(type)];
}

}  // namespace

std::string NotifyEvent::ToString() const {
    return fmt::format("{} [ {} ] ", NameOf(type), sender ? sender->Self().name : "null");
}

NotifacitionCenter& NotifacitionCenter::GetInstance() {
    static NotifacitionCenter instance;
    return instance;
}

void NotifacitionCenter::RegisterObserver(NotifyType type, EventListenerDelegate listener) {
    if (!listener) return LogError("registerObserver: listener不能为空");
    LogInfo("NotifacitionCenter: 添加监视{}", NameOf(type));
    auto& listeners = notifications[type];
    std::erase_if(listeners, [](const auto& known) { return !known; });
    listeners.push_back(std::move(listener));
}

void NotifacitionCenter::RemoveObserver(NotifyType type, const EventListenerDelegate& listener) {
    if (!listener) return LogError("removeObserver: listener不能为空");
    LogInfo("NotifacitionCenter: 移除监视{}", NameOf(type));
    auto& listeners = notifications[type];
    const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
    // A reverse iterator's base lies one past its element, hence the step. With A, B, A
    // registered, removing A leaves A, B.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

void NotifacitionCenter::PostNotification(const NotifyEvent& event) {
    // A listener may register another, so we walk a copy.
    const auto listeners = notifications[event.type];
    try {
        for (const auto& listener : listeners) {
            // This is asked just before each call, since an earlier listener may have destroyed
            // the owner of a later one. One that is merely removed during the delivery is still
            // called, from the copy.
            if (listener) listener(event);
        }
    } catch (const std::exception& error) {
        std::throw_with_nested(
            std::runtime_error(fmt::format("Error dispatching event{}: {}", NameOf(event.type), error.what())));
    }
}

}  // namespace fc::prototype
