/*
 * Plays the package's demo scene through the driver as a player would, once in each launcher mode,
 * and judges by what is shown: texts, tappable buttons and layout. StartPastSplash() starts the
 * game and waits until the form can be reached, and Tap() leaves time for the effect. Calling
 * StartPastSplash() again within a test is a restart, and what carries over is what was stored in
 * the test's folder. Some tests also plant or inspect files there directly.
 */
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/graphics/image.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

namespace fc {
namespace {

namespace fs = std::filesystem;
using platform::Files;
using testing::HasSubstr;

constexpr std::string_view kNewNote = "钱袋空空，看段广告挣点钻石吧。";
constexpr std::string_view kUnreadableNote = "钱袋打不开，原来的存档会先留着。";

/// The parameter is the launcher's mode.
class PackageScene : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // The mode is read from the config file, so that has to be written before Start().
    PackageScene() {
        options.scene = "PackageScene";
        options.config = folder.Write("config.json", nlohmann::json{{"PackageLauncherMode", GetParam()}}.dump());
    }

    // Waits up to two more seconds after the first. A failed assertion leaves only this helper,
    // and the test goes on.
    void StartPastSplash() {
        Start().Step(1);
        ASSERT_FALSE(driver->CanTap("btnCover")) << "the splash covers the form until its animation ends";
        ASSERT_TRUE(driver->StepUntil([&] { return driver->CanTap("btnCover"); }, 2));
    }
    void Tap(std::string_view path) {
        driver->Tap(path);
        // Gives the tap 0.2 seconds to show its effect before the caller looks.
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
            // Only Cover leaves the form beneath in view. Its save button is out of reach all the
            // same, since the mask lies over it.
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
    EXPECT_EQ(driver->TextOf("Purse/Note"), kNewNote);
    Tap("Languages/ChineseTraditional");
    EXPECT_EQ(driver->Setting("Setting.Language"), "ChineseTraditional");
    // The reward comes when the video ends, so the count is still 0 right after the tap and rises
    // some seconds later.
    Tap("btnVideo");
    EXPECT_EQ(driver->TextOf("Diamonds"), "0");
    driver->Step(3.5);
    Tap("btnSave");
    // A second reward that is not saved: 5 are saved, 10 are shown, and the restart has to come
    // back to 5.
    Tap("btnVideo");
    driver->Step(3.5);
    EXPECT_EQ(driver->TextOf("Diamonds"), "10");

    StartPastSplash();
    EXPECT_EQ(driver->TextOf("Diamonds"), "5");
    // The note, the button and the logo are all in Traditional Chinese, so the language was
    // restored before they were shown.
    EXPECT_EQ(driver->TextOf("Purse/Note"), "已讀取上次的存檔，一顆不少。");
    EXPECT_EQ(driver->TextOf("btnSave"), "存檔");
    EXPECT_EQ(driver->Find("Logo").Get<Image>().sprite.Path(), "Title/logo_traditional");
    Tap("btnCover");
    EXPECT_TRUE(driver->CanTap("btnBack"));
}

TEST_P(PackageScene, APurseThatCannotBeReadIsToldOfAndKeptWholeWhenTheNextSaveTakesItsPlace) {
    const fs::path save = folder.Path() / "Save";
    const fs::path purse = save / "purse";
    const TempFolder elsewhere;
    // One kind of unreadable purse. The check takes a path because it runs twice: on the purse
    // itself after the failed save, and on the name it was set aside under.
    struct Shape {
        std::string name;
        std::function<void()> plant;
        /// Where it is kept.
        std::string aside;
        std::function<void(const fs::path& aside)> expectWhole;
    };
    const auto holds = [](std::string bytes) {
        // Captures the bytes by value, since the returned check outlives this call.
        return [bytes](const fs::path& file) { EXPECT_EQ(Files::Read(file), bytes); };
    };
    const Shape shapes[] = {
        // What already has the first name stays as it is.
        {"damaged",
         [&] {
             folder.Write("Save/purse", "no purse");
             folder.Write("Save/purse.damaged", "older");
         },
         "purse.damaged-2",
         [&](const fs::path& aside) {
             holds("no purse")(aside);
             holds("older")(save / "purse.damaged");
         }},
        {"a link out of the folder to a damaged file",
         [&] { fs::create_symlink(elsewhere.Write("purse", "no purse"), purse); }, "purse.damaged",
         [&](const fs::path& aside) {
             EXPECT_TRUE(fs::is_symlink(aside));
             holds("no purse")(elsewhere.Path() / "purse");
         }},
        {"a folder", [&] { folder.Write("Save/purse/kept", "the player's"); }, "purse.damaged",
         [&](const fs::path& aside) { holds("the player's")(aside / "kept"); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(purse.c_str(), 0600), 0); }, "purse.damaged",
         [](const fs::path& aside) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(aside))); }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // Removes links without following them, so the file elsewhere is not touched. The folder
        // is made anew because neither a link nor a FIFO creates its parent.
        fs::remove_all(save);
        fs::create_directories(save);
        shape.plant();
        StartPastSplash();
        EXPECT_EQ(driver->TextOf("Purse/Note"), kUnreadableNote);
        // Earns the 5 diamonds that the saves below store and the restart has to show.
        Tap("btnVideo");
        driver->Step(3.5);
        // Asks about the name itself, as a link that leads nowhere would otherwise pass for
        // nothing.
        EXPECT_EQ(fs::symlink_status(save / shape.aside).type(), fs::file_type::not_found) << "nothing is moved yet";

        // A save that fails puts it back, so that the next start tells of it again.
        Files::writeGate = [](const auto&) { return false; };
        Tap("btnSave");
        Files::writeGate = {};
        EXPECT_EQ(driver->TextOf("Purse/Note"), "存档没写进去，旧存档仍然完好。");
        EXPECT_EQ(fs::symlink_status(save / shape.aside).type(), fs::file_type::not_found);
        shape.expectWhole(purse);

        Tap("btnSave");
        EXPECT_EQ(driver->TextOf("Purse/Note"), "已存档。打不开的旧钱袋改名留作 " + shape.aside + "。");
        shape.expectWhole(save / shape.aside);
        // The note already on display has to change language and keep the file's name in it.
        Tap("Languages/English");
        EXPECT_EQ(driver->TextOf("Purse/Note"), "Saved. The purse that would not open is kept as " + shape.aside + ".");
        ExpectTextsFit();
        Tap("Languages/ChineseSimplified");
        // This save replaces a readable purse, so nothing more is set aside and the note is the
        // plain one.
        Tap("btnSave");
        EXPECT_EQ(driver->TextOf("Purse/Note"), "已存档，钻石锁进了宝箱。") << "the purse there is the new one";

        StartPastSplash();
        EXPECT_EQ(driver->TextOf("Diamonds"), "5");
        EXPECT_EQ(driver->TextOf("Purse/Note"), "已读取上次的存档，一颗不少。");
        shape.expectWhole(save / shape.aside);
    }
}

TEST_P(PackageScene, HasTheScriptsFormOnlyInModeHotFix) {
    StartPastSplash();
    ASSERT_EQ(driver->CanTap("btnOracle"), GetParam() == "HotFix");
    // Without the button there is no form to open, so the check above is the whole test in this
    // mode.
    if (GetParam() == "Editor") return;
    for (const std::string language : {"English", "ChineseTraditional", "ChineseSimplified"}) {
        Tap("Languages/" + language);
        Tap("btnOracle");
        for (int draw = 0; draw < 8; ++draw) {
            const std::string omen = driver->TextOf("Card");
            Tap("btnAgain");
            // Two draws in a row never show the same card, so each tap is seen to change it.
            EXPECT_NE(driver->TextOf("Card"), omen);
            ExpectTextsFit();
        }
        ExpectSoundLayout("OracleForm");
        Tap("btnBack");
    }
    Tap("btnOracle");
    // Opening the form draws a card as well: three languages with 1 + 8 draws make 27, and this
    // opening is the 28th. The count therefore survives closing the form.
    EXPECT_THAT(driver->TextOf("Count"), HasSubstr("28"));
}

// The parameter doubles as the test's name, so a new mode needs a value made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, PackageScene, testing::Values("Editor", "HotFix"),
                         [](const auto& run) { return run.param; });

}  // namespace
}  // namespace fc
