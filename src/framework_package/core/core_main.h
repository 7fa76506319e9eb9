/// The main side's core: it holds the package's services, and relays messages to the forms of the hot-fix side.
#pragma once

#include "engine/base/event.h"
#include "engine/base/type_table.h"

namespace fc::package {

class AdsComponent;
class LocalizationComponent;
class SaveComponent;
class SettingComponent;
class SplashComponent;

/// Whatever a caller hands on to a form or a receiver.
using UserData = std::any;

namespace Definition::Constant::Setting {
inline constexpr std::string_view kLanguage = "Setting.Language";
}

class CoreMain : public Reflected {
public:
    using MessageRelay = Event<const std::string&, const UserData&>;

    // Each is empty when the scene has no component of exactly that class.
    static inline Handle<AdsComponent> Ads;
    static inline Handle<SplashComponent> Splash;
    static inline Handle<LocalizationComponent> Loc;
    static inline Handle<SaveComponent> Save;
    static inline Handle<SettingComponent> Setting;

    static void SendUIMessage(const std::string& key, const UserData& userData = {}) { sendUIMessage(key, userData); }
    static void RegisterSendUIMessage(const Tracked& owner, MessageRelay::Listener relay) {
        sendUIMessage.Add(owner, std::move(relay));
    }

    virtual void InitComponents();

private:
    static inline MessageRelay sendUIMessage;
};

}  // namespace fc::package
