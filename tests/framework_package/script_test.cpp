/*
 * Feeds Lua sources to the script domain and checks what they can reach, how their classes join
 * the launch and the UI, and that their errors stay errors. LoadScript() loads a source into the
 * domain; LaunchScript() then loads the scene and launches it in HotFix mode, which creates the
 * script's components and core. Run() executes more code in the same domain, so globals from one
 * source serve the next. Scripts report back through Log, and the order of the lines is often the
 * very thing tested. The domain and hooks are reached through static members of the wrapper.
 */
#include "framework_package/hotfix/core_hotfix.h"
#include "framework_package/hotfix/hotfix_runtime_wrapper.h"
#include "framework_package/hotfix/script_binding.h"
#include "framework_package/ui/ui_component.h"
#include "package_fixture.h"

namespace fc::package {
namespace {

using Wrapper = HotFixRuntimeWrapper;

class PackageScript : public PackageTest {
protected:
    /// A test's hooks may hold its locals.
    ~PackageScript() override {
        // The hooks are static and outlive the test, while lambdas in them refer to its local
        // variables. One chained assignment empties all four.
        Wrapper::registerCrossBindingAdaptorCallback = Wrapper::clrBindingsInitializeCallback =
            Wrapper::clrManualBindingsInitializeCallback = Wrapper::delegateHelperRegisterCallback = {};
    }

    // The flag is read as soon as the call returns, so the success callback has to run within it.
    // A refused script leaves it false.
    static bool LoadScript(std::string_view source) {
        bool isLoaded = false;
        Wrapper::LoadHotFixAssembly(source, {}, [&] { isLoaded = true; });
        return isLoaded;
    }
    // The script is loaded before the scene is launched, so that its classes exist when the
    // launcher looks for them. An empty core name keeps the one the root already has.
    std::optional<std::string> LaunchScript(std::string_view source, const std::string& core = "") {
        EXPECT_TRUE(LoadScript(source)) << log.Take();
        BrennicFramework& root = Load();
        root.mode = LauncherMode::HotFix;
        if (!core.empty()) root.coreHotFixType = core;
        return Launch(root);
    }
    // An error in the script comes out as a C++ exception, which the tests expect or rule out.
    static void Run(std::string_view source) { Wrapper::AppDomain()->Scripts().Run(source, "test"); }
};

TEST_F(PackageScript, CannotReachFilesProcessesOrTheLoader) {
    for (const char* name : {"io", "os", "load", "loadfile", "dofile", "require", "package", "debug"}) {
        // Looks each name up both as a plain global and through _G, and both have to be nil.
        EXPECT_TRUE(LoadScript(fmt::format("assert({0} == nil and _G.{0} == nil)", name))) << name;
    }
    EXPECT_FALSE(LoadScript("io.open('/etc/passwd')"));
    // Lua gives false here when the metatable has a __metatable field of that value, which also
    // bars the script from replacing it.
    EXPECT_TRUE(LoadScript("assert(getmetatable(OpenMode.Cover) == false)"));
}

TEST_F(PackageScript, ThatIsCompiledOrBrokenIsRefusedWhole) {
    // string.dump gives the function in precompiled form. It is fetched as a C++ string and then
    // offered as a source.
    ASSERT_TRUE(LoadScript("compiled = string.dump(function() end)"));
    const auto compiled = std::any_cast<std::string>(Wrapper::AppDomain()->Scripts().Globals().Get("compiled"));
    // The three fail at different stages: a precompiled chunk, a syntax error, and an error raised
    // after class() has already run. In the last case A.Half must not stay behind.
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
    // The order shows the steps: the component is constructed with the config it asked for, then
    // the core finishes its own InitComponents, and only then does the launcher run.
    EXPECT_THAT(log.Take(),
                AllOf(ContainsRegex("made with UIConfig.*own core.*launched"), Not(HasSubstr("A.Indirect"))));
    EXPECT_TRUE(CoreHotFix::UI);
    Frames(2);
    // One tick a frame. A.Indirect inherits Update, so had it been created as well there would be
    // four.
    EXPECT_EQ(log.Take(), "tick\ntick\n");

    Wrapper::Close();
    Frames(2);
    EXPECT_EQ(log.Take(), "");
    LoadScript("class('B.Later', UIFormBase)");
    // The class loaded after Close() does not join the list, which still ends with the launched
    // core.
    EXPECT_EQ(Wrapper::GetHotfixTypes().back()->fullName, "A.Core");
}

TEST_F(PackageScript, ThatThrowsInALauncherFailsTheLaunch) {
    // UI.Open wants a class, so the 5 raises an error inside Launcher, and the launch hands it on
    // as its failure.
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
    // The table travels to InitSubUIGroup as data, and the receiver later reads its word.
    Run("UI.Open(Form, OpenMode.Cover, {word = 'heard'})");
    Frames(1);
    EXPECT_TRUE(At("UI/Root/Form(Shared)").IsShowing());
    log.Take();
    CoreMain::SendUIMessage("key", std::string("once"));
    Run("UI.Release(Form)");
    // Sent after the release, so a receiver that was still registered would log a second line.
    CoreMain::SendUIMessage("key", std::string("twice"));
    // The callback given to the group's Close runs before its OnClose, and the release comes last.
    EXPECT_EQ(log.Take(), "heard once\ncomplete\ngroup closed\ngroup released\n");
}

TEST_F(PackageScript, GetsTheHooksInOrderAndThenTheJsonMapper) {
    std::string order;
    // Set in reverse, so that the order 1234 can only come from the loader.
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

TEST_F(PackageScript, KeepsLargeWholeNumbersWhole) {
    // An empty script is enough to create the domain and supply JsonMapper.
    ASSERT_TRUE(LoadScript(""));
    // The first number is 2^53 + 1, which a double would round to 9007199254740992. The second
    // lies below the range of a 32-bit integer.
    EXPECT_NO_THROW(Run(R"(
        local text = '[9007199254740993,-3000000000]'
        assert(JsonMapper.ToObject(text)[1] == 9007199254740993)
        assert(JsonMapper.ToJson(JsonMapper.ToObject(text)) == text))"));
}

TEST_F(PackageScript, MayForbidNewGlobals) {
    // __newindex fires for keys that _G does not have yet, so adding JsonMapper by a plain
    // assignment after this script would raise the error.
    ASSERT_TRUE(LoadScript("setmetatable(_G, {__newindex = function() error('strict') end})"));
    EXPECT_NO_THROW(Run("assert(JsonMapper)"));
}

TEST_F(PackageScript, DerivesFromAClassThatAHookSupplies) {
    struct Lamp : Reflected {
        ScriptRef self;
        explicit Lamp(ScriptRef self) : self(std::move(self)) {}
    };
    // Registers the type under the name by which the script asks for its base class.
    TypeTable::Add<Lamp>("Host", "Host.Lamp");
    Wrapper::registerCrossBindingAdaptorCallback = [](ScriptDomain& domain) {
        // The factory makes the native half for a script instance and gives it a reference to the
        // script half, which the test later calls through.
        domain.AddBaseClass(TypeTable::Of<Lamp>(), [](const ScriptRef& self) { return std::make_unique<Lamp>(self); },
                            {{"Watts", Bind([] { return 40; })}});
    };
    ASSERT_TRUE(LoadScript("class('A.Twin', 'Host.Lamp').Shine = function(self) return 2 * self:Watts() end"));
    const auto twin = Wrapper::GetHotfixTypes().back()->CreateInstance<Lamp>();
    // Goes from C++ into the script's Shine, which calls the native Watts on itself: 2 * 40 = 80.
    EXPECT_EQ(std::any_cast<int>(twin->self.CallMethod("Shine")), 80);
}

/// Has the form "Form" open, as `form`, and a class of sub-panels.
class PackageHostileScript : public PackageScript {
protected:
    PackageHostileScript() {
        AddFormTemplate("Form");
        AddFormTemplate("Other");
        // Form, Other and Group are globals on purpose, so that the tests' later Run() calls can
        // use them.
        LaunchScript(R"(
            Form, Other = class("A.Form", UIFormBase), class("A.Other", UIFormBase)
            Group = class("A.Group", UIGroupBase))");
        // The callback keeps the opened form and its Panel as globals, which need the frame below
        // before they can be used.
        Run("UI.Open(Form, nil, nil, function(opened) form, panel = opened, opened:SceneObject():Find('Panel') end)");
        Frames(1);
        log.Take();
    }
};

TEST_F(PackageHostileScript, GetsAnErrorForWhatItCannotHave) {
    // Each source has to end in an exception with its own message, not in a crash or a quiet
    // success. They pass a forged or wrong object, a name with a path or a zero byte in it, or a
    // depth without sensible bound; echo nests by sending the message it is receiving.
    const std::pair<const char*, const char*> cases[] = {
        {"Form.OnOpen({__native = panel})", "an instance is expected"},
        {"UIGroupBase.Open(form)", "bad_cast"},
        {"panel.Name(OpenMode.Cover)", "a scene object is expected"},
        {"form:CreateGroup(Other, panel)", "is no UIGroupBase"},
        {"class('A.Up', Form, {UITemplateName = '../../secret'})", "no name of a template"},
        {"class('A.Cut', Form, {UITemplateName = 'secret\\0'})", "no name of a template"},
        {"class('A.Cut\\0', Form)", "no name of a class"},
        {"JsonMapper.ToObject(('['):rep(100000) .. (']'):rep(100000))", "nested too deeply"},
        {"local g = form for i = 1, 100 do g = g:CreateGroup(Group, panel) end", "nested too deeply"},
        {"local function echo() UI.SendUIMessage('echo') end UI.RegisterUIMessageReceiver('echo', echo) echo()",
         "stack overflow"},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_THAT([&] { Run(source); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message))) << source;
    }
    // The script still has both handles after the release, so using them has to raise an error and
    // not touch the freed objects.
    Run("UI.Release(Form)");
    Frames(1);
    EXPECT_NO_THROW(Run("assert(not pcall(panel.Name, panel) and not pcall(form.SetLock, form))"));
    Faults::Clear();
}

TEST_F(PackageHostileScript, CannotFreeARunningFunctionThroughItsFinalizer) {
    // The token lives in the function's captures, so it expires when the function is destroyed.
    // The call reports whether the function outlived the work it ran.
    Wrapper::AppDomain()->Scripts().Globals().Set("Survives",
                                                  Bind([token = std::make_shared<int>()](const Action& work) {
                                                      // Taken before the work and kept on the stack, so it
                                                      // can be asked even if the captures are gone by
                                                      // then.
                                                      const std::weak_ptr<int> captured = token;
                                                      work();
                                                      return !captured.expired();
                                                  }));
    // The collector is stopped between the finalizer that brings the function back and that of the function's box.
    EXPECT_NO_THROW(Run(R"(
        collectgarbage("stop")
        collectgarbage("incremental", 0, 4, 1)
        local revived
        local function bury()
            for i = 1, 1000 do setmetatable({}, {__gc = function() end}) end
            setmetatable({Survives}, {__gc = function(grave) revived = grave[1] end})
            Survives = nil
        end
        bury()
        repeat collectgarbage("step") until revived
        assert(revived(collectgarbage)))"));
}

// The callback releases the form while one of its groups is still inside Close. The failing group
// is created first, and its error must not stop the release of the other, nor may that one be
// destroyed before its Close is done.
TEST_F(PackageHostileScript, ASubPanelThatFailsToReleaseDoesNotTakeTheRunningOneWithIt) {
    Run(R"(
        local failing, running = form:CreateGroup(Group, panel), form:CreateGroup(Group, panel)
        function failing:OnRelease() error("no") end
        function running:OnRelease() Log("released") end
        function running:OnClose() Log("closed") end
        running:Close(nil, function() UI.Release(Form) end))");
    EXPECT_THAT(log.Take(), testing::EndsWith("released\nclosed\n"));
    // The error from OnRelease was recorded as a fault, which TearDown would report.
    Faults::Clear();
}

TEST_F(PackageHostileScript, CannotOpenTheMaskUnderItsName) {
    // A script class takes the mask's full name and is opened, and then Other asks for a real
    // mask. Closing Other has to leave exactly one form open.
    Run(R"(
        UI.Open(class("Brennic.Framework.Runtime.HotFix.UI.MaskUIForm", UIFormBase))
        function Other:Construct() self:SetNeedMask(true) end
        UI.Open(Other))");
    Frames(1);
    Run("UI.Close(Other)");
    EXPECT_EQ(CoreHotFix::UI->GetOpeningFormCount(), 1);
}

TEST_F(PackageHostileScript, AFormThatFailsToBeNumberedDoesNotKeepOthersFromOpening) {
    // Form is already open, so opening Other numbers it anew and runs into its error. Other has to
    // get its OnOpen even so.
    Run(R"(
        function Form:OnSortOrderChanged() error("no") end
        function Other:OnOpen() Log("opened") end
        UI.Open(Other))");
    Frames(1);
    EXPECT_THAT(log.Take(), HasSubstr("opened"));
    Faults::Clear();
}

TEST_F(PackageHostileScript, AnInstanceKnowsItsClassThoughAnotherIsMadeMeanwhile) {
    // While an instance of Other is being made, the lookup of __adaptor makes a Group in between.
    // The outer instance has to end up with its own type and not lose it to the inner one.
    Run(R"(
        setmetatable(Other, {__index = function(_, key)
            if key == "__adaptor" then form:CreateGroup(Group, panel) end
            return UIFormBase[key]
        end})
        UI.Open(Other))");
    Frames(1);
    ASSERT_TRUE(CoreHotFix::UI->GetAll().back()->GetType());
}

}  // namespace
}  // namespace fc::package
