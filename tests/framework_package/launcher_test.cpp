/*
 * Runs the launcher over scenes loaded by the fixture and checks its step order, its error
 * messages, the components it registers and the language it picks. Load puts a scene in place and
 * Launch runs it to a result, where nullopt means success and a text tells the failure. Components
 * are reached through static members of CoreMain and CoreHotFix, which must follow each reload.
 */
#include "framework_package/core/setting_component.h"
#include "framework_package/hotfix/core_hotfix.h"
#include "framework_package/localization/localization_component.h"
#include "framework_package/ui/ui_component.h"
#include "package_fixture.h"

namespace fc::package {
namespace {

using platform::StoredSettings;
using PackageLauncher = PackageTest;

TEST_F(PackageLauncher, RunsItsStepsInOrderAndWaitsForTheHook) {
    const TaskSource hook;
    BrennicFramework::beforeOnLauncher = [&] { return hook.GetTask(); };
    const Task launch = Load().Launcher();
    // The task of the hook is still open, so OnLauncher must not be logged however many frames
    // pass. Take empties the log, so the later check sees only what follows Complete.
    Frames(3);
    EXPECT_THAT(
        log.Take(),
        AllOf(ContainsRegex("StartGame\n找到ComponentConfig特性，获取配置Brennic.Framework.Runtime.UI.UIConfig\n"
                            "创建带参组件Brennic.Framework.Runtime.HotFix.UI.UIComponent\n"
                            "Create UIConfig\nCoreHotFix\nInit language settings complete"),
              Not(HasSubstr("OnLauncher"))));
    hook.Complete();
    EXPECT_TRUE(launch.IsDone());
    EXPECT_THAT(log.Take(), testing::StartsWith("OnLauncher\nBrennic.Framework.Runtime.HotFix.UI.UIComponent\n"
                                                "Brennic.Framework.Runtime.Setting.SettingComponent\n"));
    // The hook is static and its lambda refers to a local, so it must be cleared before the test
    // returns.
    BrennicFramework::beforeOnLauncher = {};
}

TEST_F(PackageLauncher, IsDroppedWhenItsSceneGoesMeanwhile) {
    const Task launch = Load().Launcher();
    // The second Load replaces the scene while the launch is under way, and the task of that
    // launch then stays unfinished.
    Load();
    Frames(2);
    EXPECT_FALSE(launch.IsDone());
    EXPECT_THAT(log.Take(), Not(HasSubstr("OnLauncher")));
}

TEST_F(PackageLauncher, FailsWithAMessageWhenSomethingIsMissing) {
    BrennicFramework& root = Load();
    root.mode = LauncherMode::HotFix;
    EXPECT_THAT(Launch(root), Optional(HasSubstr("no hot-update assembly")));
    EXPECT_THAT(Launch(Load("")), Optional(HasSubstr("UIComponent has no constructor without")));

    BrennicFramework& bare = Load("");
    // With registration switched off, the launch gets past the UIComponent error above and fails
    // at the missing localization component.
    bare.autoRegisterAssembly = false;
    EXPECT_THAT(Launch(bare), Optional(HasSubstr("no localization component")));
    EXPECT_FALSE(CoreHotFix::UI);
    CoreMain::SendUIMessage("unheard");
}

TEST_F(PackageLauncher, KeepsTheFirstOfATypeAndStartsAfreshAfterAReload) {
    Launch(Load(std::string(kServices) + "<SettingComponent name='Second'/>"));
    EXPECT_THAT(log.Take(), HasSubstr("type 'Brennic.Framework.Runtime.Setting.SettingComponent' is already exist."));
    EXPECT_EQ(CoreMain::Setting->Self().name, "Setting");

    // The handle empties when the reload destroys the old component, and the types count as free
    // again.
    const Handle<UIComponent> before = CoreHotFix::UI;
    Boot();
    EXPECT_THAT(log.Take(), Not(HasSubstr("already exist")));
    EXPECT_FALSE(before);
    EXPECT_TRUE(CoreHotFix::UI && CoreMain::Setting);
}

TEST_F(PackageLauncher, FindsAComponentUnderItsOwnClassOnly) {
    struct OwnSetting : SettingComponent {};
    std::string services(kServices);
    // The length is that of the whole element, so this text must match the one in kServices
    // exactly.
    services.erase(services.find("<SettingComponent"),
                   std::string_view(R"(<SettingComponent name="Setting"/>)").size());
    BrennicFramework& root = Load(services);
    const OwnSetting& own = Object::Create("Own").Add<OwnSetting>();
    EXPECT_EQ(Launch(root), std::nullopt);
    EXPECT_EQ(BrennicFrameworkComponent::GetFrameworkComponent<OwnSetting>().Get(), &own);
    // Lookup goes by the exact class, so the derived component does not answer for its base.
    EXPECT_FALSE(BrennicFrameworkComponent::GetFrameworkComponent<SettingComponent>());
    EXPECT_FALSE(CoreMain::Setting);
    EXPECT_TRUE(CoreMain::Save && CoreMain::Ads && CoreMain::Loc);
}

TEST_F(PackageLauncher, ChoosesAndStoresTheLanguage) {
    // A usable stored language wins over the device, as French does. Otherwise the device language
    // is taken if that is allowed and supported, and if not, ChineseSimplified, as with Thai.
    const struct {
        const char* stored;
        Language device;
        bool followsDevice;
        const char* chosen;
    } cases[] = {
        {"Unspecified", Language::English, true, "English"},
        {"nonsense", Language::English, false, "ChineseSimplified"},
        {"", Language::Thai, true, "ChineseSimplified"},
        {"French", Language::English, true, "French"},
    };
    for (const auto& [stored, device, followsDevice, chosen] : cases) {
        StoredSettings::SetString("Setting.Language", stored);
        OverrideSystemLanguage(device);
        BrennicFramework& root = Load();
        // This has to be set between Load and Launch, because the language is picked during the
        // launch.
        At("Framework/Loc").Get<LocalizationComponent>().options.useSystemLanguageForFirstLaunch = followsDevice;
        EXPECT_EQ(Launch(root), std::nullopt);
        EXPECT_EQ(NameOf(CoreMain::Loc->CurrentLanguage()), chosen);
        EXPECT_EQ(StoredSettings::GetString("Setting.Language"), chosen);
    }
    EXPECT_THAT(log.Take(), HasSubstr("标记")) << "there is no French dictionary";
}

}  // namespace
}  // namespace fc::package
