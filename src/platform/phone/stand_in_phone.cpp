/*
 * Answers the calls a game makes on a phone's native services with local substitutes, all owned by
 * one DesktopPhone. Native objects are tables from a method's name to a function, while the
 * compliance check and the advert network report through callbacks. Outcomes that take time go
 * through the stage, on a later frame or once an advert card has counted down, so a call returns
 * before its outcome is known. The callbacks must be set before the calls that lead to them.
 */
#include "platform/phone/stand_in_phone.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/phone/stand_in_stage.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/files.h"

namespace fc::platform {
namespace {

using Arguments = NativeObject::Arguments;

StandInStage& Stage() { return StandInStage::Instance(); }

/// A native object as a table of methods. Every call is logged; a method with no body does nothing more.
class MethodTable : public NativeObject {
public:
    using Method = std::function<std::string(const Arguments&)>;

    MethodTable(std::string_view name, std::map<std::string_view, Method> methods)
        : name(name), methods(std::move(methods)) {}

    std::string Call(std::string_view method, const Arguments& arguments) override {
        const auto found = methods.find(method);
        // An unknown name throws before anything is logged, so a method that the game newly calls
        // needs an entry in its table, if only one with an empty body.
        if (found == methods.end()) throw std::invalid_argument(fmt::format("The {} has no method {}.", name, method));
        LogInfo("Stand-in {}: {}", name, method);
        return found->second ? found->second(arguments) : "";
    }

private:
    // This and the keys of the map are views, so their text must outlive the table; the string
    // literals used below do.
    std::string_view name;
    std::map<std::string_view, Method> methods;
};

MethodTable::Method AdvertThatReplies(std::string_view reply) {
    return [reply](const Arguments&) {
        const std::string message = fmt::format(R"({{"methodName": "{}", "paramList": ["stand-in"]}})", reply);
        Stage().PlayAdvert([message] { SendNativeMessage(kAdReceiverObject, kAdReceiverMethod, message); });
        return "";
    };
}

/// It waits a frame, because the splash advert is asked for before there is a scene.
std::string PlaySilentAdvert(const Arguments&) {
    Stage().OnNextFrame([] { Stage().PlayAdvert([] {}); });
    return "";
}

std::string AnswerDeviceId(const Arguments&) { return DeviceId(); }

/// The file is the last argument of every method that shares one.
std::string PointOutFile(const Arguments& arguments) {
    // The argument must hold a string, or std::get throws. A path where no file exists shows no
    // card.
    const std::string& file = std::get<std::string>(arguments.at(arguments.size() - 1));
    if (Files::Exists(file)) Stage().ShowSharedFile(file);
    return "";
}

// Argument 0 is the page's text and argument 1 the path to write it to. PointOutFile looks at the
// last argument, so the card names the written file only when the path comes last, as it does with
// exactly two arguments.
std::string SharePage(const Arguments& arguments) {
    const bool isWritten = Files::Replace(std::get<std::string>(arguments.at(1)), std::get<std::string>(arguments[0]));
    return isWritten ? PointOutFile(arguments) : "";
}

class StandInCompliance : public ComplianceSdk {
public:
    void Init(Setup setup) override { onMessage = std::move(setup.onMessage); }
    void Start(bool, const std::string&, const std::string&) override {
        // The verdict comes a frame after Start has returned. Init must have run by then, since
        // calling an empty std::function throws.
        Stage().OnNextFrame([this] { onMessage({kPassed}); });
    }
    void EnterGame() override { LogInfo("Stand-in compliance check: the game is entered"); }

private:
    std::function<void(const Message&)> onMessage;
};

class StandInNetwork : public AdNetwork {
public:
    void Init(Setup setup) override { Stage().OnNextFrame(std::move(setup.onSuccess)); }
    // Only the address is kept, so the listener must outlive its use here.
    void SetVideoListener(VideoListener& newListener) override { listener = &newListener; }
    void SetPlacementSettings(const std::string&, const Map&) override {}
    bool IsVideoReady(const std::string&) override { return isReady; }

    /// Requests made while a load is under way share it, so that one video is never announced twice.
    void LoadVideo(const std::string& placement, const Map&) override {
        if (loading.IsRunning()) return;
        // The placement is captured by value because the caller's string may be gone by the next
        // frame. OnLoaded names the placement of the request that began the load.
        loading = Stage().OnNextFrame([this, placement] {
            isReady = true;
            listener->OnLoaded(placement);
        });
    }

    void ShowVideo(const std::string& placement) override {
        // Showing uses up the loaded video before the listener hears of it, so a second show
        // without a new load reports "failed".
        if (!std::exchange(isReady, false)) return listener->OnPlayEvent(placement, "failed");
        listener->OnPlayEvent(placement, "started");
        // The reward is given before the close is announced, and the true passed to OnClosed goes
        // with an advert that always runs to its end.
        Stage().PlayAdvert([this, placement] {
            listener->OnPlayEvent(placement, "ended");
            listener->OnReward(placement);
            listener->OnClosed(placement, true);
        });
    }

private:
    // Null until SetVideoListener, which must therefore come before a load or a show.
    VideoListener* listener = nullptr;
    RoutineHandle loading;
    bool isReady = false;
};

class DesktopPhone : public Phone {
public:
    NativeObject* FindClass(std::string_view name) override {
        if (name == kAdPluginClass) return &adPlugin;
        if (name == kMarketManagerClass) return &marketManager;
        // The identifier plugin's class name is a build setting, read again at each lookup. Any
        // other unknown name gives null.
        return name == BuildSettings::GetString(kDeviceIdPluginSetting) ? &deviceIdPlugin : nullptr;
    }
    NativeObject& Activity() override { return activity; }
    ComplianceSdk& Compliance() override { return compliance; }
    AdNetwork& Network() override { return network; }

private:
    MethodTable adPlugin{"ad plugin",
                         {{"init", {}},
                          {"showSplashAd", PlaySilentAdvert},
                          {"showRewardAd", AdvertThatReplies("RewardVerifyComplete")},
                          {"showInterstitialAd", AdvertThatReplies("InterstitialShow")},
                          {"showBannerAd", {}},
                          {"hideBannerAd", {}},
                          {"showFullScreenVideo", PlaySilentAdvert}}};
    MethodTable marketManager{"market SDK", {{"Init", {}}, {"Exit", {}}}};
    MethodTable deviceIdPlugin{"device-identifier plugin", {{"GetID", AnswerDeviceId}}};
    MethodTable activity{"activity",
                         {{"getUniqueID", AnswerDeviceId},
                          {"performHapticFeedback", {}},
                          {"vibrate", {}},
                          {"ShareImage", PointOutFile},
                          {"ShareText", {}},
                          {"ShareHtml", SharePage},
                          {"ShareTextStar", PointOutFile}}};
    StandInCompliance compliance;
    StandInNetwork network;
};

}  // namespace

Phone& StandInPhone() {
    // Built at the first call and kept until the process ends, so the references and pointers it
    // hands out stay good between calls.
    static DesktopPhone phone;
    return phone;
}

}  // namespace fc::platform
