/// A scene with the package's root and services but no host, so that a test starts the launcher itself.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "common/language.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_file.h"
#include "engine/scene/scene.h"
#include "framework_package/components.h"
#include "framework_package/core/brennic_framework.h"
#include "framework_package/core/core_main.h"
#include "platform/services.h"
#include "support/log_capture.h"
#include "support/patched_files.h"
#include "support/temp_folder.h"

namespace fc::package {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;

// Without Boot() or Launch() the services stand in the scene but are not started, so a test that
// reaches them through CoreMain launches first.
class PackageTest : public testing::Test {
protected:
    static constexpr std::string_view kServices = R"(
        <SettingComponent name="Setting"/> <SaveComponent name="Save"/> <AdsComponent name="Ads"/>
        <LocalizationComponent name="Loc" supportLanguages="ChineseSimplified, ChineseTraditional, English"/>
        <UIConfig name="UIConfig" root="/UI/Root" standBy="/UI/StandBy" templatePath="test"
                  maskUiFormTemplate="package/MaskUIForm"/>)";

    PackageTest() {
        OverrideSystemLanguage(Language::ChineseSimplified);
        ComponentRegistry components;
        RegisterPackageComponents(components);
        Scene::AddFamily({"Test"}, components);
    }

    // A fault left on record fails the test, so one that provokes a fault on purpose ends with
    // Faults::Clear().
    void TearDown() override { EXPECT_THAT(Faults::All(), IsEmpty()); }

    // The text goes inside the framework's element, so a test can put its own objects there in
    // place of the services. The patch has to be set before the scene is loaded from it.
    BrennicFramework& Load(std::string_view underRoot = kServices) {
        files.patches["scenes/Test.xml"] = fmt::format(R"(<Layout>
            <BrennicFramework name="Framework">{}</BrennicFramework>
            <Canvas name="UI"><Object name="Root" anchor="stretch"/><Object name="StandBy" active="false"/></Canvas>
            </Layout>)",
                                                       underRoot);
        ForgetLayoutFiles();
        Scene::LoadNow("Test");
        return At("Framework").Get<BrennicFramework>();
    }

    /// Gives what the launcher failed with.
    std::optional<std::string> Launch(BrennicFramework& root) {
        // The launcher gets a single frame, and one that needs more fails the test.
        const Task launch = root.Launcher();
        Frames(1);
        EXPECT_TRUE(launch.IsDone());
        return launch.Failure();
    }
    void Boot() { ASSERT_EQ(Launch(Load()), std::nullopt); }

    // The folder is the one that UIConfig names as templatePath, and scripts hang their groups on
    // the Panel.
    void AddFormTemplate(std::string_view name) {
        files.patches[fmt::format("scenes/test/{}.prefab.xml", name)] =
            "<Layout><Canvas name='Form' anchor='stretch'><Label name='Panel'/></Canvas></Layout>";
    }

    // Counts at 30 frames a second, so Frames(30) is one second.
    void Frames(int count) { engine.Run(count / 30.0f); }
    static Object& At(std::string_view path) { return Scene::Root().Find(path); }

    // The order matters: the services need the folder's path and the engine a pointer to the
    // files, and destruction runs the other way round.
    LogCapture log;
    TempFolder folder;
    platform::Services services{{folder.Path()}};
    PatchedFiles files;
    Engine engine{{.files = &files}};
    /// Owns the test's callbacks.
    Tracked owner;
};

}  // namespace fc::package
