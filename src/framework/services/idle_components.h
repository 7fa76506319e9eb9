/// Services that the framework has a place for and that do nothing: the game neither notifies nor sells.
#pragma once

#include <chrono>

#include "framework/registry.h"

namespace fc::framework {

class NotificationComponent : public BrennicFrameworkComponent {
public:
    void NotificationMessage(const std::string& /*title*/, const std::string& /*message*/,
                             std::chrono::system_clock::time_point /*fireAt*/, bool /*repeats*/) {}
    void ClearNotifications() {}
};

class OldNotificationComponent : public NotificationComponent {};

class InAppPurchasingComponent : public BrennicFrameworkComponent {};

class BrennicIAPButton : public Component {};

}  // namespace fc::framework
