/*
 * Passes the package's requests to load and show a video on to the device's network, and turns the
 * network's callbacks into the package's events. It remembers one load and one play at a time, so
 * a new request replaces the event of the one before.
 */
#include "framework_package/host/network_adapter.h"

#include "platform/phone/phone.h"

namespace fc::package {
namespace {

using platform::AdNetwork;

AdNetwork& Network() { return platform::Phone::Current().Network(); }

class Adapter : public IAdsPlatform, public AdNetwork::VideoListener {
    void LoadRewardedVideoAd(const std::string& placeId, RewardVideoLoadEvent event, const Param*) override {
        // Stored before the network is asked, so that a result reported during the call itself
        // finds its event.
        loading = std::move(event);
        Network().SetVideoListener(*this);
        Network().LoadVideo(placeId, {});
    }

    void ShowRewardedVideoAd(const std::string& placeId, std::shared_ptr<RewardVideoPlayEvent> event,
                             const Param*) override {
        // Null for any other kind of play event. The video is then still shown, but `OnReward` has
        // nothing to call.
        playing = std::dynamic_pointer_cast<RewardEvent>(event);
        Network().ShowVideo(placeId);
    }

    bool IsRewardVideoReady(const std::string& placeId) override { return Network().IsVideoReady(placeId); }

    void OnLoaded(const std::string& placeId) override { EndLoad(placeId, true); }
    void OnLoadFailed(const std::string& placeId, const std::string&, const std::string&) override {
        EndLoad(placeId, false);
    }
    void OnPlayEvent(const std::string&, std::string_view) override {}
    void OnReward(const std::string&) override {
        // The event is taken out before it is called, so a repeated callback pays nothing and the
        // action may itself start the next video.
        if (const auto event = std::exchange(playing, nullptr)) event->onReward();
    }
    void OnClosed(const std::string&, bool) override {}

    void EndLoad(const std::string& placeId, bool succeeded) {
        if (const auto report = std::exchange(loading, {}).loadResult) report(placeId, succeeded);
    }

    RewardVideoLoadEvent loading;
    std::shared_ptr<RewardEvent> playing;
};

}  // namespace

std::shared_ptr<IAdsPlatform> NetworkAdapter() {
    static const auto adapter = std::make_shared<Adapter>();
    return adapter;
}

}  // namespace fc::package
