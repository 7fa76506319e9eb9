/*
 * Boots whole or cut-down scenes and checks what start-up leaves behind: the splash and reminder,
 * stored settings, the compliance button, the component registry, the debug overlay and the
 * language. Each test prepares stored values, overlays, patched files or the system language
 * first, boots, and then reads the scene, the log or the calls of a RecordingPhone. Several tests
 * boot repeatedly, so values stored or overlaid earlier in a test carry over into its later boots.
 */
#include "engine/engine.h"
#include "engine/graphics/image.h"
#include "engine/time/clock.h"
#include "engine/widgets/text.h"
#include "framework/audio/audio_component.h"
#include "framework/compliance.h"
#include "framework/device/debug_component.h"
#include "framework/device/device.h"
#include "framework/framework_fixture.h"
#include "framework/localization/localization_component.h"
#include "framework/services/idle_components.h"
#include "framework/setting_component.h"
#include "framework/tr.h"
#include "platform/codec/codec.h"

namespace fc::framework {
namespace {

using Booting = FrameworkTest;

constexpr std::string_view kComplianceButton = "Framework/Compliance/btnAntiaddiction";

TEST_F(Booting, TheSplashCoversTheGameForItsFramesAndThenTheReminderShowsUntilAnswered) {
    // Only an answer equal to the key's own text silences the reminder; an empty or different one
    // still lets it show.
    for (const std::string answer : {"", "other", "makeAnappointment2"}) {
        StoredSettings::SetString("makeAnappointment2", answer);
        Boot(std::string(kWholeFramework) + "<Object name='Reminder' active='false'/>");
        // The object exists only once the scene is loaded, so the reminder is handed over after
        // the boot.
        BrennicGame::reservationReminder = At("Reminder");
        // Boot has already run one frame of its own. The cover lasts through 119 more and is gone
        // after the next.
        Frames(119);
        EXPECT_EQ(InFront(), "Framework/Splash/Ground");
        EXPECT_FALSE(At("Reminder").IsActive());
        Frames(1);
        EXPECT_EQ(InFront(), "");
        EXPECT_EQ(At("Reminder").IsActive(), answer != "makeAnappointment2");
    }
}

TEST_F(Booting, GoesOnWithoutWhatIsMissing) {
    // A null takes the build configuration away, and the scene below has nothing but the game and
    // a splash. The boot must report each gap and still end the splash on time.
    BuildSettings::Overlay(R"({"BuildConfiguration": null})");
    Boot(
        "<BrennicGame name='Boot'/>"
        "<Canvas name='Splash'><SplashComponent/><Image name='Cover' anchor='stretch'/></Canvas>");
    EXPECT_EQ(InFront(), "Splash/Cover");
    Frames(BrennicGame::kSplashFrames);
    EXPECT_EQ(InFront(), "");
    const std::string lines = log.Take();
    for (const char* missing : {"build configuration", "localization", "compliance button", "audio", "reservation"}) {
        EXPECT_THAT(lines, HasSubstr(std::string("finds no ") + missing));
    }

    // A splash with no layer to hide still lets the boot reach the reminder.
    Boot(
        "<BrennicGame name='Boot'/><Object name='Splash'><SplashComponent/></Object>"
        "<Object name='Reminder' active='false'/>");
    BrennicGame::reservationReminder = At("Reminder");
    Frames(BrennicGame::kSplashFrames);
    EXPECT_TRUE(At("Reminder").IsActive());
    EXPECT_THAT(log.Take(), HasSubstr("The splash has no canvas."));
}

TEST_F(Booting, AppliesStoredVolumesAndVibrationAndLogsNoCredential) {
    BuildSettings::Overlay(R"({"ComplianceClientId": "SECRET", "MarketCredentials": {"Mi": "SECRET"},
                               "Config/Ad/Mi": {"AppId": "SECRET"}})");
    Boot();
    EXPECT_FLOAT_EQ(BrennicGame::Audio->Volume(SoundModuleType::Music), 0.1f);
    EXPECT_TRUE(Device::GetVibratorEnabled());
    // Requiring the "market SDK: Init" line keeps an empty log from passing as one without
    // secrets.
    EXPECT_THAT(log.Take(), AllOf(HasSubstr("market SDK: Init"), Not(HasSubstr("SECRET"))));

    StoredSettings::SetFloat("Setting.SoundVolume", 0.5f);
    StoredSettings::SetInt("Setting.Vibration", 0);
    BuildSettings::Overlay(R"({"BuildConfiguration": {"ShowLog": false}})");
    Boot();
    // The value was stored under "Setting.SoundVolume", yet it is UISound that shows it after the
    // boot. 0.5 has an exact binary form, so a plain comparison will do, unlike the 0.1 above.
    EXPECT_EQ(BrennicGame::Audio->Volume(SoundModuleType::UISound), 0.5f);
    EXPECT_FALSE(Device::GetVibratorEnabled());
    EXPECT_FALSE(IsLogEnabled());
}

TEST_F(Booting, TheComplianceButtonFollowsTheCodesAndTheStoredState) {
    RecordingPhone phone;
    BootPastSplash();
    // The boot makes and stores the id, so it can be read only afterwards. Its 18 digits begin
    // with a 6.
    const std::string start = "Start " + StoredSettings::GetString("PlayerGuid");
    EXPECT_THAT(start, testing::MatchesRegex("Start 6[0-9]{17}"));
    EXPECT_THAT(phone.TakeCalls(), ElementsAre("init Mi stand-in-app", "Init Mi 1000000000000000000", start));

    struct Case {
        int storedBefore, code, storedAfter;
        bool isRetryable;
    };
    // Naming the type in the first row lets the other rows be bare braces. Reading a row: with 1
    // stored, code 500 stores 2, enters the game and hides the button, so a tap asks for nothing.
    // Code 1030 raises 0 to 1, while 1095 keeps the 1 but still hides the button.
    for (const Case& c : {Case{0, 7, 0, true},
                          {0, 1030, 1, true},
                          {1, 7, 1, true},
                          {1, 1095, 1, false},
                          {1, 500, 2, false},
                          {2, 7, 2, false},
                          {9, 7, 9, false}}) {
        SCOPED_TRACE(fmt::format("stored {}, code {}", c.storedBefore, c.code));
        StoredSettings::SetInt("AntiAddictionPass", c.storedBefore);
        BootPastSplash();
        phone.compliance.onMessage({c.code});
        // Every boot ends with a start request, whatever is stored. If that is still the last call
        // after the message, the message led to no call; only 500 adds EnterGame. Taking the calls
        // here also leaves the list empty for the tap below.
        EXPECT_EQ(phone.TakeCalls().back(), c.code == 500 ? "EnterGame" : start);
        EXPECT_EQ(StoredSettings::GetInt("AntiAddictionPass"), c.storedAfter);
        // The unknown state 9 leaves the button visible, but tapping it does nothing.
        EXPECT_EQ(At(kComplianceButton).IsActive(), c.isRetryable || c.storedBefore == 9);
        Tap(At(kComplianceButton));
        // The bool serves as the length: one start request when a retry is allowed, an empty list
        // otherwise.
        EXPECT_EQ(phone.TakeCalls(), std::vector<std::string>(c.isRetryable, start));
    }

    // An id stored as empty text is still answered with a usable one, but that one is not stored.
    // The default "absent" tells an empty entry from a missing one.
    StoredSettings::SetString("PlayerGuid", "");
    EXPECT_NE(GetPlayerGuid(), "");
    EXPECT_EQ(StoredSettings::GetString("PlayerGuid", "absent"), "");
}

TEST_F(Booting, TheSettingsComponentAppliesItsStartValuesUnlessTheSceneHasOthers) {
    // Gathers the applied values in one tuple, in the order in which the expectations list them.
    const auto applied = [] {
        const Application& application = Application::Get();
        return std::tuple(application.targetFrameRate, application.antiAliasing, application.vSyncCount,
                          application.neverSleep, application.runInBackground, Time::Scale());
    };
    Boot();
    EXPECT_EQ(applied(), std::tuple(30, 4, 0, true, true, 1.0f));

    Boot(
        "<BrennicGame name='Boot'/><SettingComponent name='Setting' frameRate='60' gameSpeed='2' antiAliasing='2' "
        "neverSleep='false' marketPlatform='Vivo'/>");
    // The layout does not mention runInBackground, so it keeps its start value of true.
    EXPECT_EQ(applied(), std::tuple(60, 2, 0, false, true, 2.0f));
    EXPECT_EQ(BrennicGame::Setting->marketPlatform, MarketPlatform::Vivo);
    // The attribute reaches the component's own field, while the static one of the game stays at
    // Mi.
    EXPECT_EQ(BrennicGame::marketPlatform, MarketPlatform::Mi);

    // A second pause must not make the pause the speed to come back to.
    BrennicGame::Pause();
    BrennicGame::Pause();
    EXPECT_EQ(Time::Scale(), 0);
    // The speed must return to the 2 from before the first pause. Had the second pause remembered
    // the speed it found, this would give 0.
    BrennicGame::Resume();
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(Booting, TheRegistryKeepsTheFirstLiveComponentOfEachExactType) {
    Object& first = Object::Create("first");
    first.Add<OldNotificationComponent>();
    Object::Create("second").Add<OldNotificationComponent>();
    EXPECT_EQ(log.Take(), "Framework component type 'fc.framework.OldNotificationComponent' is already exist.\n");
    EXPECT_EQ(&Game::GetComponent<OldNotificationComponent>()->Self(), &first);
    // The lookup goes by exact type, so a registered OldNotificationComponent does not answer for
    // this one.
    EXPECT_FALSE(Game::GetComponent<NotificationComponent>());

    first.Destroy();
    // "second" is still alive, but it was turned away when it was added and does not move up when
    // the first goes. A newly added component can take the place.
    EXPECT_FALSE(Game::GetComponent<OldNotificationComponent>());
    Object::Create("third").Add<OldNotificationComponent>();
    EXPECT_TRUE(Game::GetComponent<OldNotificationComponent>());
    Game::UnRegisterAllComponent();
    EXPECT_FALSE(Game::GetComponent<OldNotificationComponent>());
}

TEST_F(Booting, OnlyATestBuildShowsTheOverlay) {
    Boot();
    EXPECT_FALSE(At("Framework/Debug").IsActive());
    BuildSettings::Overlay(
        R"({"BuildConfiguration": {"BuildForTest": true, "MainVer": 3, "SubVer": 2, "BuildVer": 1}})");
    BootPastSplash();
    EXPECT_EQ(At("Framework/Debug/Canvas/Version").Get<Text>().Value(), "3.2.1");
    // The fixture steps 1/30 s a frame, which makes the reading exact.
    EXPECT_EQ(At("Framework/Debug/Canvas/Fps").Get<Text>().Value(), "30.0");
    // The overlay is on screen, yet its component cannot be found through the registry.
    EXPECT_FALSE(Game::GetComponent<DebugComponent>());
}

using Localization = FrameworkTest;

TEST_F(Localization, CodeLayoutsAndPicturesFollowTheLanguage) {
    const std::tuple<Language, const char*, const char*> cases[] = {
        {Language::ChineseTraditional, "模擬廣告", "Title/logo_traditional"},
        {Language::English, "模拟广告", "Title/logo"},
    };
    // English has neither texts nor a logo of its own here: it shows the Simplified text, which is
    // also the key, and the plain logo.
    for (const auto& [language, text, logo] : cases) {
        OverrideSystemLanguage(language);
        // The logo and label stand ahead of the framework in the layout and must be localized all
        // the same.
        Boot("<Image name='Logo'><StaticLocalizer key='TitleLogo'/></Image><Text name='Label' text='模拟广告'/>" +
             std::string(kWholeFramework));
        EXPECT_EQ(Tr("模拟广告"), text);
        EXPECT_EQ(At("Label").Get<Text>().Value(), text);
        EXPECT_EQ(At("Logo").Get<Image>().sprite.Path(), logo);
        EXPECT_THAT(log.Take(), Not(HasSubstr("Can not")));
    }

    std::vector<Language> changes;
    BrennicGame::Localization->RegisterOnLanguageChangedCallback(owner, [&](Language to) { changes.push_back(to); });
    // The last boot ran with the Simplified texts. Moving to Simplified or to Thai is refused, so
    // only the third move counts as a change.
    for (const Language to : {Language::ChineseSimplified, Language::Thai, Language::ChineseTraditional}) {
        EXPECT_EQ(BrennicGame::Localization->ChangeLanguage(to), to == Language::ChineseTraditional);
    }
    BrennicGame::Localization->DoLocalize();
    // One entry means that the refused moves and the extra DoLocalize did not call back.
    EXPECT_THAT(changes, ElementsAre(Language::ChineseTraditional));
    EXPECT_EQ(Tr("模拟广告"), "模擬廣告");
    EXPECT_EQ(At("Logo").Get<Image>().sprite.Path(), "Title/logo_traditional");
}

TEST_F(Localization, AKeyFromAnEarlierFileStopsItsFileAndMissingTextsAreMarked) {
    // Asked before any boot, this marks the text and leaves a fault, the first of the two expected
    // further down.
    EXPECT_EQ(Tr("甲"), "<NoKey>甲");
    const auto file = [](std::initializer_list<const char*> sources, std::string_view value) {
        std::string xml = "<Dictionaries><Dictionary Language='ChineseSimplified'>";
        for (const char* text : sources) {
            // Entries are keyed by the MD5 of the source text, not by the text itself.
            xml += fmt::format("<String Key='{}' Value='{}'/>", platform::Md5Hex(text), value);
        }
        return xml + "</Dictionary></Dictionaries>";
    };
    const std::string folder = "Localization/ChineseSimplified/";
    files.patches[folder + "StaticDictionary.xml"] = file({"甲"}, "static");
    // The clash comes second on purpose: 乙 is read before it, 甲 keeps the static value, and 丙
    // after it is never reached.
    files.patches[folder + "ScriptDictionary.xml"] = file({"乙", "甲", "丙"}, "script");
    // No value stands for a file that does not exist, which has to be logged without stopping the
    // boot.
    files.patches[folder + "DataDictionary.xml"] = std::nullopt;
    OverrideSystemLanguage(Language::ChineseSimplified);
    Boot("<BrennicGame name='Boot'><LocalizationComponent/></BrennicGame>");

    EXPECT_EQ(Tr("甲") + Tr("乙") + Tr("丙"), "staticscript<NoKey>丙");
    EXPECT_THAT(log.Take(), AllOf(HasSubstr("Can not add raw string with key '" + platform::Md5Hex("甲")),
                                  HasSubstr("没有找到ChineseSimplifiedData本地化文本")));
    EXPECT_THAT(Faults::All(), ElementsAre(HasSubstr("甲"), HasSubstr("丙")));
    Faults::Clear();

    BrennicGame::Localization->SetLanguage(Language::Unspecified);
    BrennicGame::Localization->LoadLanguageDictionary();
    EXPECT_THAT(log.Take(), AllOf(HasSubstr("Language is invalid."), HasSubstr("没有找到UnspecifiedStatic本地化文本"),
                                  HasSubstr("没有找到UnspecifiedScript本地化文本")));
}

}  // namespace
}  // namespace fc::framework
