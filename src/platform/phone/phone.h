/// The services that a phone gives the game: its native classes, the advert network and the store's compliance SDK. A
/// phone port implements these interfaces; the desktop has stand-ins.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fc::platform {

inline constexpr std::string_view kAdPluginClass = "com.brennic.ads.Manager";
inline constexpr std::string_view kMarketManagerClass = "com.brennic.marketmanager.MarketManager";
/// The build setting that names the class of the device-identifier plugin.
inline constexpr std::string_view kDeviceIdPluginSetting = "DeviceIdPluginClass";

/// The scene object that the ad plugin answers to, and the method that it names.
inline constexpr std::string_view kAdReceiverObject = "BrennicAdsGameObject";
inline constexpr std::string_view kAdReceiverMethod = "OnJavaCallback";

/// A class or an object on the phone's side, called by method name.
class NativeObject {
public:
    using Arguments = std::vector<std::variant<int64_t, std::string, NativeObject*>>;

    virtual ~NativeObject() = default;
    /// The method's answer, empty when it has none. Throws when there is no such method.
    virtual std::string Call(std::string_view method, const Arguments& arguments = {}) = 0;
};

/// A component that takes the messages which the phone's side sends to its object.
class NativeMessageReceiver {
public:
    virtual ~NativeMessageReceiver() = default;
    virtual void OnNativeMessage(std::string_view method, const std::string& message) = 0;
};

/// Hands a message to the showing object of that name; it is logged and lost when there is none.
void SendNativeMessage(std::string_view objectName, std::string_view method, const std::string& message);

/// The store's real-name and play-time checks. Callbacks come on the main thread.
class ComplianceSdk {
public:
    static constexpr int kPassed = 500;
    static constexpr int kTimeLimited = 1030;
    static constexpr int kLimitNotice = 1095;

    struct Extras {
        std::string description;
        std::string title;
        int userType = 0;
        int strictType = 0;
        int limitTipType = 0;
    };
    struct Message {
        int code = 0;
        std::optional<Extras> extras;
    };
    struct Setup {
        std::string clientId;
        bool useTimeLimit = false;
        bool usePaymentLimit = false;
        bool showSwitchAccount = false;
        std::function<void(const Message&)> onMessage;
        std::function<void(const std::string&)> onException;
    };

    virtual ~ComplianceSdk() = default;
    virtual void Init(Setup setup) = 0;
    virtual void Start(bool useStoreLogin, const std::string& userId, const std::string& accessToken) = 0;
    virtual void EnterGame() = 0;
};

/// The advertising network's SDK. Callbacks come on the main thread.
class AdNetwork {
public:
    using Map = std::map<std::string, std::string>;

    struct Setup {
        std::string channel;
        /// A JSON object.
        std::string customMap;
        bool debugLog = false;
        std::string appId;
        std::string appKey;
        std::function<void()> onSuccess;
        std::function<void(const std::string& message)> onFailure;
    };

    class VideoListener {
    public:
        virtual ~VideoListener() = default;
        virtual void OnLoaded(const std::string& placement) = 0;
        virtual void OnLoadFailed(const std::string& placement, const std::string& code,
                                  const std::string& message) = 0;
        /// The video started, ended, failed or was clicked.
        virtual void OnPlayEvent(const std::string& placement, std::string_view event) = 0;
        virtual void OnReward(const std::string& placement) = 0;
        virtual void OnClosed(const std::string& placement, bool isRewarded) = 0;
    };

    virtual ~AdNetwork() = default;
    virtual void Init(Setup setup) = 0;
    virtual void SetVideoListener(VideoListener& listener) = 0;
    virtual void SetPlacementSettings(const std::string& placement, const Map& settings) = 0;
    virtual void LoadVideo(const std::string& placement, const Map& customMap) = 0;
    virtual bool IsVideoReady(const std::string& placement) = 0;
    virtual void ShowVideo(const std::string& placement) = 0;
};

class Phone {
public:
    /// The desktop's stand-ins, unless another phone has been installed.
    static Phone& Current();
    /// Call it before the first scene; null brings the stand-ins back.
    static void Install(Phone* phone);

    virtual ~Phone() = default;
    /// Null when the class is not in this build.
    virtual NativeObject* FindClass(std::string_view name) = 0;
    virtual NativeObject& Activity() = 0;
    virtual ComplianceSdk& Compliance() = 0;
    virtual AdNetwork& Network() = 0;
};

}  // namespace fc::platform
