/*
 * Checks adverts from the request to the payment: a test picks a back end by overlaying the build
 * settings, boots a scene, asks for a video or banner, and then lets frames pass or sends replies.
 * Some tests look at the advert drawn over the game, while those with a RecordingPhone compare the
 * calls it wrote down. Payments are collected in one string, so a missing, repeated or misdirected
 * one shows up in a single comparison. Overlays come before the boot that is to use them.
 */
#include "engine/time/clock.h"
#include "engine/widgets/text.h"
#include "framework/ads/ads_component.h"
#include "framework/ads/ads_plugin.h"
#include "framework/framework_fixture.h"

namespace fc::framework {
namespace {

class Ads : public FrameworkTest {
protected:
    static void UseBackEnd(std::string_view name) {
        // The doubled braces are fmt escapes, so only the innermost pair takes the name: "Oppo"
        // gives {"Config/Ad/Mi": {"AdsPlatform": "Oppo"}}.
        BuildSettings::Overlay(fmt::format(R"({{"Config/Ad/Mi": {{"AdsPlatform": "{}"}}}})", name));
    }
    void Ask(const std::string& name) {
        // A refused video leaves "!" in the string, so comparing with "" proves that no answer
        // came at all, not merely that nothing was earned.
        BrennicGame::Ads->ShowRewardVideo(owner, [this, name](bool isEarned) { paid += isEarned ? name : "!"; });
    }
    // The rest is pasted in as raw text after the method name. It must bring its own leading
    // comma, and it may deliberately break the JSON.
    static void Reply(std::string_view method, std::string_view rest = R"(, "paramList": [1])") {
        platform::SendNativeMessage("BrennicAdsGameObject", "OnJavaCallback",
                                    fmt::format(R"({{"methodName": "{}"{}}})", method, rest));
    }

    std::string paid;
};

class PayingBackEnd : public Ads, public testing::WithParamInterface<const char*> {};

TEST_P(PayingBackEnd, EachVideoCoversThePausedGameForThreeSecondsPaysOnceAndLogsNoIdentifier) {
    UseBackEnd(GetParam());
    BuildSettings::Overlay(
        R"({"Config/Ad/Mi": {"AppId": "SECRET", "RewardVideoId": "SECRET", "InterstitialId": "SECRET"},
                               "AdNetwork": {"AppKey": "SECRET"}})");
    BootPastSplash();
    // With game time stopped, the countdown and the payment must still go on.
    Time::SetScale(0);
    for (const std::string name : {"a", "b"}) {
        paid.clear();
        Ask(name);
        // At 30 frames a second, 85 frames are 2.83 s, so the countdown stands at its last second.
        // Ten more make 3.17 s, past the three seconds.
        Frames(85);
        EXPECT_THAT(InFront(), HasSubstr("StandInAdvert"));
        EXPECT_EQ(At("StandInStage/StandInAdvert(Clone)/Card/Countdown/Seconds").Get<Text>().Value(), "1");
        EXPECT_EQ(paid, "");
        Frames(10);
        EXPECT_EQ(InFront(), "");
        EXPECT_LT(BrennicGame::Ads->TimeSinceLastSawAd(), 1);
        // Ten more seconds give a second payment time to arrive, which would turn "a" into "aa".
        Frames(300);
        EXPECT_EQ(paid, name);
    }
    EXPECT_THAT(log.Take(), Not(HasSubstr("SECRET")));
}

TEST_P(PayingBackEnd, ALateReplySkipsADestroyedOwnerAndAReplacedScene) {
    UseBackEnd(GetParam());
    BootPastSplash();
    Object& window = Object::Create("window");
    BrennicGame::Ads->ShowRewardVideo(window, [&](bool) { paid += "window"; });
    // The owner goes before the advert ends, so its callback must be dropped although the advert
    // runs its course within the 100 frames.
    window.Destroy();
    Frames(100);
    // Both requests have the same living owner, so here it is the new scene, not a dead owner,
    // that must silence the first.
    Ask("old scene");
    BootPastSplash();
    Ask("new scene");
    Frames(100);
    EXPECT_EQ(paid, "new scene");
}

INSTANTIATE_TEST_SUITE_P(, PayingBackEnd, testing::Values("Vivo", "Oppo", "Mi", "NetworkSdk"),
                         [](const auto& info) { return info.param; });

class IdleBackEnd : public Ads, public testing::WithParamInterface<const char*> {};

TEST_P(IdleBackEnd, ShowsNothingAndPaysNothing) {
    UseBackEnd(GetParam());
    BootPastSplash();
    Ask("a");
    Frames(2);
    EXPECT_EQ(InFront(), "");
    Frames(100);
    EXPECT_EQ(paid, "");
    // The comparison yields a bool that counts as 0 or 1: one fault for MediationSdk, none for the
    // others. The std::string makes it compare text instead of pointers.
    EXPECT_EQ(Faults::All().size(), GetParam() == std::string("MediationSdk"));
    // TearDown fails on a fault that is left over.
    Faults::Clear();
}

INSTANTIATE_TEST_SUITE_P(, IdleBackEnd, testing::Values("Upsdk", "Toutiao", "MediationSdk"),
                         [](const auto& info) { return info.param; });

TEST_F(Ads, OnlyAWellFormedCompletionPaysAndAVideoErrorFallsBackToAnInterstitial) {
    RecordingPhone phone;
    Boot();
    phone.TakeCalls();
    Ask("replaced");
    Ask("a");
    // A missing list, an empty one, text in its place and broken JSON: none may pay.
    for (const char* rest : {"", R"(, "paramList": [])", R"(, "paramList": "x")", ", broken"}) {
        Reply("RewardVerifyComplete", rest);
    }
    // These skip the fixed frame of Reply to try an empty message, an array, a missing name and a
    // name that is a number.
    for (const char* message : {"", "[1]", "{}", R"({"methodName": 3, "paramList": [1]})"}) {
        BrennicAdsReceiver::OnJavaCallback(message);
    }
    Reply("RewardVideoFailed");
    Reply("RewardVideoError");
    EXPECT_EQ(paid, "");
    // Each of the two requests reached the phone, but the two failure replies together brought
    // just one interstitial.
    EXPECT_THAT(phone.TakeCalls(), ElementsAre("showRewardAd stand-in-video", "showRewardAd stand-in-video",
                                               "showInterstitialAd stand-in-interstitial"));
    // Once shown, the interstitial pays for the latest request, "a"; "replaced" gets nothing, not
    // even a "!".
    Reply("InterstitialShow");
    EXPECT_EQ(paid, "a");
}

TEST_F(Ads, AFailedLoadIsRetriedOnceAndShowsOnlyIfItWasAskedFor) {
    RecordingPhone phone;
    UseBackEnd("NetworkSdk");
    Boot();
    phone.TakeCalls();
    const auto fail = [&] { phone.listener->OnLoadFailed("", "1", "no fill"); };

    phone.network.onSuccess();
    fail();
    // The retry succeeded, yet nobody has asked for a video, so no ShowVideo may follow.
    phone.listener->OnLoaded("");
    EXPECT_THAT(phone.TakeCalls(), ElementsAre("LoadVideo", "LoadVideo"));

    Ask("a");
    fail();
    phone.listener->OnLoaded("");
    EXPECT_THAT(phone.TakeCalls(), ElementsAre("LoadVideo", "LoadVideo", "ShowVideo"));

    // Closing starts a new load, the first failure a second one, and the second failure nothing:
    // three events, two loads.
    phone.listener->OnClosed("", false);
    fail();
    fail();
    EXPECT_THAT(phone.TakeCalls(), ElementsAre("LoadVideo", "LoadVideo"));
    EXPECT_EQ(paid, "");
}

TEST_F(Ads, TheBannerComesFiveSecondsLaterUnlessAdvertsAreRemoved) {
    RecordingPhone phone;
    BuildSettings::Overlay(R"({"Config/Ad/Mi": {"ShowSplash": true}})");
    Boot();
    EXPECT_EQ(phone.TakeCalls().at(1), "showSplashAd stand-in-splash 四烛魔坊 爆红的休闲游戏 2");
    BrennicGame::Ads->StartShowBanner(BannerLayout::Bottom);
    // 145 frames are 4.83 s, just short of the five seconds; ten more make 5.17 s.
    Frames(145);
    EXPECT_THAT(phone.TakeCalls(), IsEmpty());
    Frames(10);
    // After this neither the banner nor the interstitial may reach the phone; the list ends with
    // the hiding.
    BrennicGame::Ads->RemoveAds();
    BrennicGame::Ads->ShowBanner(BannerLayout::Top);
    BrennicGame::Ads->ShowInterstitial(owner, [](bool) {});
    EXPECT_THAT(phone.TakeCalls(), ElementsAre("showBannerAd stand-in-banner 1080 100 1", "hideBannerAd"));
}

class BannerBackEnd : public Ads, public testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(BannerBackEnd, OnlyAStartedPluginShowsABannerAndNoneShowsASplashAdvertUnasked) {
    const auto [backEnd, hasBanner] = GetParam();
    RecordingPhone phone;
    UseBackEnd(backEnd);
    Boot();
    BrennicGame::Ads->StartShowBanner(BannerLayout::Top);
    Frames(600);
    const std::vector<std::string> calls = phone.TakeCalls();
    EXPECT_THAT(calls, Not(testing::Contains(HasSubstr("showSplashAd"))));
    // hasBanner counts as 0 or 1, so a banner shown twice fails as well. The last number follows
    // the layout: 0 for Top, 1 for Bottom.
    EXPECT_EQ(std::ranges::count(calls, "showBannerAd stand-in-banner 1080 100 0"), hasBanner);
}

INSTANTIATE_TEST_SUITE_P(, BannerBackEnd,
                         testing::Values(std::tuple("Vivo", true), std::tuple("Oppo", true),
                                         std::tuple("NetworkSdk", false)),
                         [](const auto& info) { return std::get<0>(info.param); });

}  // namespace
}  // namespace fc::framework
