#include <nlohmann/json.hpp>

#include "engine/graphics/image.h"
#include "support/game_test.h"

namespace fc {
namespace {

using testing::HasSubstr;

/// The parameter is the launcher's mode.
class PackageScene : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    PackageScene() {
        options.scene = "PackageScene";
        options.config = folder.Write("config.json", nlohmann::json{{"PackageLauncherMode", GetParam()}}.dump());
    }

    void StartPastSplash() {
        Start().Step(1);
        ASSERT_FALSE(driver->CanTap("btnCover")) << "the splash covers the form until its animation ends";
        ASSERT_TRUE(driver->StepUntil([&] { return driver->CanTap("btnCover"); }, 2));
    }
    void Tap(std::string_view path) {
        driver->Tap(path);
        driver->Step(0.2);
    }
};

TEST_P(PackageScene, OpensFormsInTheThreeModesInEveryLanguage) {
    StartPastSplash();
    for (const std::string language : {"English", "ChineseTraditional", "ChineseSimplified"}) {
        Tap("Languages/" + language);
        ExpectSoundLayout("HomeForm");
        for (const std::string mode : {"Cover", "TopSwitch", "CloseOther"}) {
            SCOPED_TRACE(language + " " + mode);
            Tap("btn" + mode);
            EXPECT_EQ(driver->IsShowing("HomeForm"), mode == "Cover");
            EXPECT_FALSE(driver->CanTap("btnSave"));
            ExpectSoundLayout(mode + "Form");
            Tap("btnBack");
            EXPECT_TRUE(driver->CanTap("btnSave")) << "the mask has left with its form";
        }
    }
}

TEST_P(PackageScene, KeepsTheLanguageAndTheSavedRewardOverARestart) {
    StartPastSplash();
    Tap("Languages/ChineseTraditional");
    EXPECT_EQ(driver->Setting("Setting.Language"), "ChineseTraditional");
    Tap("btnVideo");
    EXPECT_EQ(driver->TextOf("Diamonds"), "0");
    driver->Step(3.5);
    Tap("btnSave");
    Tap("btnVideo");
    driver->Step(3.5);
    EXPECT_EQ(driver->TextOf("Diamonds"), "10");

    StartPastSplash();
    EXPECT_EQ(driver->TextOf("Diamonds"), "5");
    EXPECT_EQ(driver->TextOf("btnSave"), "存檔");
    EXPECT_EQ(driver->Find("Logo").Get<Image>().sprite.Path(), "Title/logo_traditional");
    Tap("btnCover");
    EXPECT_TRUE(driver->CanTap("btnBack"));
}

TEST_P(PackageScene, HasTheScriptsFormOnlyInModeHotFix) {
    StartPastSplash();
    ASSERT_EQ(driver->CanTap("btnOracle"), GetParam() == "HotFix");
    if (GetParam() == "Editor") return;
    for (const std::string language : {"English", "ChineseTraditional", "ChineseSimplified"}) {
        Tap("Languages/" + language);
        Tap("btnOracle");
        for (int draw = 0; draw < 8; ++draw) {
            const std::string omen = driver->TextOf("Card");
            Tap("btnAgain");
            EXPECT_NE(driver->TextOf("Card"), omen);
            ExpectTextsFit();
        }
        ExpectSoundLayout("OracleForm");
        Tap("btnBack");
    }
    Tap("btnOracle");
    EXPECT_THAT(driver->TextOf("Count"), HasSubstr("28"));
}

INSTANTIATE_TEST_SUITE_P(, PackageScene, testing::Values("Editor", "HotFix"),
                         [](const auto& run) { return run.param; });

}  // namespace
}  // namespace fc
