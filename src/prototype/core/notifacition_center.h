/// The hub through which the clock, the staff and the windows talk without knowing one another. An event is delivered
/// at once, to its listeners in the order of their registration.
#pragma once

#include <map>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

namespace fc::prototype {

enum class NotifyType {
    Default,
    /// A new week: year, month and week in `param`.
    TIME_UI,
    /// A staff member's tick: the percentage that it adds to the making, in `arg`.
    PERCENT_UI,
    /// The points that the same tick gives, by attribute key in `arguments`.
    CATTRIBUTES_UI,
    /// A making begins: size, kind, personality and target in `param`.
    BATTRIBUTES_UI,
    /// The finished monster's attribute list in `param`.
    FATTRIBUTES_UI,
    /// A result window asks for that list.
    BWINDOWSEND,
    UI,
};

using NotifyValue = std::variant<std::monostate, int, float, std::string>;
using NotifyList = std::vector<NotifyValue>;
using NotifyDictionary = std::map<std::string, NotifyValue, std::less<>>;

struct NotifyEvent {
    NotifyType type = NotifyType::Default;
    NotifyValue arg;
    NotifyList param;
    /// Never null.
    std::shared_ptr<NotifyDictionary> arguments = std::make_shared<NotifyDictionary>();
    Handle<Component> sender;

    std::string ToString() const;
    /// Shares the dictionary, and has neither `arg` nor `param`.
    NotifyEvent Clone() const { return {.type = type, .arguments = arguments, .sender = sender}; }
};

/// A listener. Its copies count as the same listener, and it is absent once its owner is destroyed.
class EventListenerDelegate {
public:
    using Call = std::function<void(const NotifyEvent&)>;

    EventListenerDelegate() = default;
    EventListenerDelegate(const Tracked& owner, Call call)
        : owner(owner.Lifetime()), call(std::make_shared<Call>(std::move(call))) {}

    explicit operator bool() const { return owner.IsAlive() && *call; }
    void operator()(const NotifyEvent& event) const { (*call)(event); }
    bool operator==(const EventListenerDelegate& other) const { return call == other.call; }

private:
    Life owner;
    std::shared_ptr<Call> call;
};

class NotifacitionCenter {
public:
    static NotifacitionCenter& GetInstance();

    void RegisterObserver(NotifyType type, EventListenerDelegate listener);
    /// Takes back the listener's last registration.
    void RemoveObserver(NotifyType type, const EventListenerDelegate& listener);
    void RemoveAllObservers() { notifications.clear(); }

    /// A listener's error ends the delivery, and reaches the poster nested in another.
    void PostNotification(const NotifyEvent& event);

private:
    std::map<NotifyType, std::vector<EventListenerDelegate>> notifications;
};

}  // namespace fc::prototype
