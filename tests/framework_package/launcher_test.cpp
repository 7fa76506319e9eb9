#include "framework_package/core/setting_component.h"
#include "framework_package/hotfix/core_hotfix.h"
#include "framework_package/hotfix/hotfix_runtime_wrapper.h"
#include "framework_package/localization/localization_component.h"
#include "framework_package/ui/ui_component.h"
#include "package_fixture.h"

namespace fc::package {
namespace {

using platform::StoredSettings;
using PackageLauncher = PackageTest;
using Wrapper = HotFixRuntimeWrapper;

TEST_F(PackageLauncher, RunsItsStepsInOrderAndWaitsForTheHook) {
    const TaskSource hook;
    BrennicFramework::beforeOnLauncher = [&] { return hook.GetTask(); };
    const Task launch = Load().Launcher();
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
}

TEST_F(PackageLauncher, IsDroppedWhenItsSceneGoesMeanwhile) {
    const Task launch = Load().Launcher();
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
    bare.autoRegisterAssembly = false;
    EXPECT_THAT(Launch(bare), Optional(HasSubstr("no localization component")));
    EXPECT_FALSE(CoreHotFix::UI);
    CoreMain::SendUIMessage("unheard");
}

TEST_F(PackageLauncher, KeepsTheFirstOfATypeAndStartsAfreshAfterAReload) {
    Launch(Load(std::string(kServices) + "<SettingComponent name='Second'/>"));
    EXPECT_THAT(log.Take(), HasSubstr("type 'Brennic.Framework.Runtime.Setting.SettingComponent' is already exist."));
    EXPECT_EQ(CoreMain::Setting->Self().name, "Setting");

    const Handle<UIComponent> before = CoreHotFix::UI;
    Boot();
    EXPECT_THAT(log.Take(), Not(HasSubstr("already exist")));
    EXPECT_FALSE(before);
    EXPECT_TRUE(CoreHotFix::UI && CoreMain::Setting);
}

TEST_F(PackageLauncher, ChoosesAndStoresTheLanguage) {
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
        At("Framework/Loc").Get<LocalizationComponent>().options.useSystemLanguageForFirstLaunch = followsDevice;
        EXPECT_EQ(Launch(root), std::nullopt);
        EXPECT_EQ(NameOf(CoreMain::Loc->CurrentLanguage()), chosen);
        EXPECT_EQ(StoredSettings::GetString("Setting.Language"), chosen);
    }
    EXPECT_THAT(log.Take(), HasSubstr("标记")) << "there is no French dictionary";
}

class PackageScript : public PackageTest {
protected:
    static bool LoadScript(std::string_view source) {
        bool isLoaded = false;
        Wrapper::LoadHotFixAssembly(source, {}, [&] { isLoaded = true; });
        return isLoaded;
    }
    std::optional<std::string> LaunchScript(std::string_view source, const std::string& core = "") {
        EXPECT_TRUE(LoadScript(source)) << log.Take();
        BrennicFramework& root = Load();
        root.mode = LauncherMode::HotFix;
        if (!core.empty()) root.coreHotFixType = core;
        return Launch(root);
    }
    static void Run(std::string_view source) { Wrapper::AppDomain()->Scripts().Run(source, "test"); }
};

TEST_F(PackageScript, CannotReachFilesProcessesOrTheLoader) {
    for (const char* name : {"io", "os", "load", "loadfile", "dofile", "require", "package", "debug"}) {
        EXPECT_TRUE(LoadScript(fmt::format("assert({0} == nil and _G.{0} == nil)", name))) << name;
    }
    EXPECT_FALSE(LoadScript("io.open('/etc/passwd')"));
    EXPECT_TRUE(LoadScript("assert(getmetatable(OpenMode.Cover) == false)"));
}

TEST_F(PackageScript, ThatIsCompiledOrBrokenIsRefusedWhole) {
    ASSERT_TRUE(LoadScript("compiled = string.dump(function() end)"));
    const auto compiled = std::any_cast<std::string>(Wrapper::AppDomain()->Scripts().Globals().Get("compiled"));
    for (const std::string& source :
         {compiled, std::string("("), std::string("class('A.Half', UIFormBase) error({})")}) {
        EXPECT_FALSE(LoadScript(source));
        EXPECT_THAT(log.Take(), HasSubstr("加载热更DLL失败，请确保已经编译过热更DLL"));
        EXPECT_FALSE(FindType(Wrapper::AppDomain()->LoadedTypes(), "A.Half"));
    }
}

TEST_F(PackageScript, SuppliesDirectComponentsAndTheCore) {
    EXPECT_EQ(LaunchScript(R"(
        local Direct = class("A.Direct", BrennicFrameworkHotFixComponent,
                             {ComponentConfig = "Brennic.Framework.Runtime.UI.UIConfig"})
        function Direct:Construct(config) Log("made with " .. config:Name()) end
        function Direct:Launcher() Log("launched") end
        function Direct:Update() Log("tick") end
        class("A.Indirect", Direct)
        local Core = class("A.Core", CoreHotFix)
        function Core:InitComponents() CoreHotFix.InitComponents(self) Log("own core") end)",
                           "A.Core"),
              std::nullopt);
    EXPECT_THAT(log.Take(),
                AllOf(ContainsRegex("made with UIConfig.*own core.*launched"), Not(HasSubstr("A.Indirect"))));
    EXPECT_TRUE(CoreHotFix::UI);
    Frames(2);
    EXPECT_EQ(log.Take(), "tick\ntick\n");

    Wrapper::Close();
    Frames(2);
    EXPECT_EQ(log.Take(), "");
    LoadScript("class('B.Later', UIFormBase)");
    EXPECT_EQ(Wrapper::GetHotfixTypes().back()->fullName, "A.Core");
}

TEST_F(PackageScript, ThatThrowsInALauncherFailsTheLaunch) {
    EXPECT_THAT(LaunchScript("class('A.Bad', BrennicFrameworkHotFixComponent).Launcher = function() UI.Open(5) end"),
                Optional(HasSubstr("a class is expected")));
}

TEST_F(PackageScript, FormsAndGroupsGetTheirCallsAndLoseTheirReceivers) {
    AddFormTemplate("Shared");
    LaunchScript(R"(
        local Group = class("A.Group", UIGroupBase)
        function Group:OnClose() Log("group closed") end
        function Group:OnRelease() Log("group released") end
        Form = class("A.Form", UIFormBase, {UITemplateName = "Shared"})
        function Form:InitSubUIGroup(data)
            self.group = self:CreateGroup(Group, self:SceneObject():Find("Panel"))
            self.group:RegisterUIMessageReceiver("key", function(text) Log(data.word .. " " .. text) end)
        end
        function Form:OnClose(data, complete)
            self.group:Close(nil, function() Log("complete") end)
            UIFormBase.OnClose(self, data, complete)
        end)");
    Run("UI.Open(Form, OpenMode.Cover, {word = 'heard'})");
    Frames(1);
    EXPECT_TRUE(At("UI/Root/Form(Shared)").IsShowing());
    log.Take();
    CoreMain::SendUIMessage("key", std::string("once"));
    Run("UI.Release(Form)");
    CoreMain::SendUIMessage("key", std::string("twice"));
    EXPECT_EQ(log.Take(), "heard once\ncomplete\ngroup closed\ngroup released\n");
}

TEST_F(PackageScript, GetsTheHooksInOrderAndThenTheJsonMapper) {
    std::string order;
    Wrapper::delegateHelperRegisterCallback = [&](ScriptDomain&) { order += "4"; };
    Wrapper::clrManualBindingsInitializeCallback = [&](ScriptDomain&) { order += "3"; };
    Wrapper::clrBindingsInitializeCallback = [&](ScriptDomain&) { order += "2"; };
    Wrapper::registerCrossBindingAdaptorCallback = [&](ScriptDomain&) { order += "1"; };
    ASSERT_TRUE(LoadScript(""));
    EXPECT_EQ(order, "1234");
    EXPECT_NO_THROW(Run(R"(
        local text = '{"a":[1,2.5,"烛"],"b":{"c":true}}'
        assert(JsonMapper.ToJson(JsonMapper.ToObject(text)) == text)
        local loop = {} loop.self = loop
        assert(not pcall(JsonMapper.ToJson, loop) and not pcall(JsonMapper.ToObject, "{")))"));
}

}  // namespace
}  // namespace fc::package
