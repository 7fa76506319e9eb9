/*
 * Sends text commands to a driver that plays the sample scene, and compares the JSON answers with
 * the scene's known layout at 540x960. The fixture starts the driver and steps it once before each
 * of its tests, so the scene is already up when a test begins. Some tests reach past the commands
 * to the driver, the scene or the stored files, to set up a case or to see its effect. The last
 * ones run the program itself on a folder; where that is the fixture's, the driver inside the test
 * must quit first, as it keeps the folder in use.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/sample_scene.h"
#include "driver/commands.h"
#include "engine/base/faults.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "platform/storage/files.h"
#include "platform/storage/stored_settings.h"
#include "platform/video/bitmap.h"
#include "support/game_test.h"
#include "support/temp_folder.h"
#include "tables/library/skp_tool.h"

namespace fc {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// Notes in the stored settings how the run ended.
class Witness : public Component {
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focus " : "blur "); }
    void OnQuit() override { Note("quit"); }
    static void Note(const std::string& event) {
        // Appends to the stored text, so that the order of events can still be read after a
        // restart, when this component is gone.
        platform::StoredSettings::SetString("seen", platform::StoredSettings::GetString("seen") + event);
    }
};

class DriverTest : public GameTest {
protected:
    DriverTest() {
        // The options must name the scene before `Start` uses them.
        scene.Select(options);
        Start().Step(0.1);
    }

    json Ask(const std::string& line) { return json::parse(Answer(*driver, line)); }
    // Compares the whole answer, so a command that answers with more than `ok`, such as `tap-at`,
    // needs `Ask`.
    void Do(const std::string& line) { EXPECT_EQ(Ask(line), json({{"ok", true}})) << line; }
    // All buttons counted in a test share `clicks`, so a test checks their sum.
    void CountClicks(std::string_view path) {
        Button& button = driver->Find(path).Get<Button>();
        button.onClick.Add(button, [this] { ++clicks; });
    }

    SampleScene scene;
    int clicks = 0;
};

TEST_F(DriverTest, ListsOnlyTheControlsInReach) {
    const json controls = Ask("controls")["controls"];
    std::vector<std::string> listed;
    // A missing key becomes an empty text and shows up as a mismatch below instead of throwing
    // here.
    for (const json& control : controls) listed.push_back(control.value("kind", "") + " " + control.value("path", ""));
    // The match is complete and in order, so a covered, disabled or scrolled-out control in the
    // list would fail it. The first of several siblings with one name goes without a number, and
    // the second is `[2]`.
    EXPECT_THAT(listed, ElementsAre("sprite Ball", "button UI/Ok", "toggle UI/Peeping", "input UI/Name",
                                    "scroll UI/List", "button UI/List/Content/Row", "button UI/List/Content/Row[2]"));
    // A rect is x, y, width and height. The ball's centre is thus 49 + 10, 902 + 10, the point 59,
    // 912 that the next test taps.
    EXPECT_EQ(controls[0]["rect"], json({49, 902, 20, 20}));
    EXPECT_EQ(controls[1]["label"], "确定");
    EXPECT_EQ(controls[1]["rect"], json({170, 55, 200, 50}));
}

TEST_F(DriverTest, TapsReachTheirTargets) {
    CountClicks("Ok");
    Do("tap Ok");
    // The label lies on the button and passes the tap up to it, so this counts as a click on Ok.
    Do("tap UI/Ok/Label");
    // One pixel inside the corner of Ok at 170, 55.
    EXPECT_EQ(Ask("tap-at 171 56")["path"], "UI/Ok");
    EXPECT_EQ(Ask("tap-at 5 5")["path"], nullptr);
    // Two taps by path and one by point; the tap at 5, 5 met nothing and adds none.
    EXPECT_EQ(clicks, 3);

    Do("tap Peeping");
    EXPECT_TRUE(driver->Find("Peeping").Get<Toggle>().IsOn());
    EXPECT_EQ(Ask("tap-at 59 912")["path"], "Ball");
}

TEST_F(DriverTest, PointsCountFromTheWindowsCornerWhenThereAreBars) {
    // The picture keeps its 540x960 and leaves bars of (1540 - 540) / 2 = 500 at either side, so
    // Ok moves from x 170 to 670.
    driver->Resize({1540, 960});
    CountClicks("Ok");
    EXPECT_EQ(Ask("controls")["controls"][1]["rect"], json({670, 55, 200, 50}));
    Ask("tap-at 671 56");
    EXPECT_EQ(clicks, 1);
}

TEST_F(DriverTest, ARefusalSaysWhy) {
    // `I/Ok` is the tail of the text `UI/Ok` but not of its path, as names must match whole. `nan`
    // reads as a number and still is no time to step. The answer to the byte `\xff` must itself be
    // valid UTF-8, or `Ask` could not parse it.
    const std::pair<std::string, std::string> cases[] = {
        {"tap Hidden", "covered by UI/Cover"},
        {"tap Off", "disabled"},
        {"tap Row[9]", "out of view"},
        {"tap Long", "takes no touches"},
        {"tap I/Ok", "no showing object"},
        {"tap", "usage: tap PATH"},
        {"type 甲", "no field"},
        {"step -1", "usage"},
        {"step nan", "usage"},
        {"drag 1 2 3", "usage"},
        {"table None.json", "no table file"},
        {"table ../x.json", "writable folder"},
        {"shot /nowhere/x.png", "/nowhere/x.png"},
        {"fly \xff", "unknown command"},
        {"", "unknown command"},
    };
    for (const auto& [line, reason] : cases) {
        const json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_THAT(answer.value("error", ""), HasSubstr(reason)) << line;
    }
    // Ok has a label of that name already, so the path now fits two objects, and the driver
    // refuses instead of picking one.
    driver->Find("Long").name = "Label";
    EXPECT_THAT(Ask("tap Label").value("error", ""), HasSubstr("fits 2 showing objects"));
}

TEST_F(DriverTest, ScrollsByWheelAndByDrag) {
    // Goes far down, then part of the way back, then to the first row, so that scrolling is tried
    // in both directions and the list ends at its top.
    for (const std::string row : {"Row[30]", "Row[12]", "Content/Row"}) {
        CountClicks(row);
        Do("scroll-to " + row);
        Do("tap " + row);
    }
    Do("drag 270 770 270 600");
    EXPECT_FALSE(driver->CanTap("Content/Row"));
    // One click for each row: the drag that starts on the list must not count as another.
    EXPECT_EQ(clicks, 3);
}

TEST_F(DriverTest, TypedTextShowsAmongTheTexts) {
    Do("tap Name");
    // The space belongs to the text. The return adds no character, or the backspace would take
    // that and leave the exclamation mark.
    Do("type 大 魔王!\r");
    Do("key backspace");
    const json texts = Ask("texts")["texts"];
    // Stops the test here if a text is missing, before the indexing below reads past the end.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], json({{"path", "UI/Name/Text"},
                              {"text", "大 魔王"},
                              {"rect", {170, 455, 200, 50}},
                              {"fits", true},
                              {"size", 32}}));
    EXPECT_EQ(texts[2]["fits"], false);
}

TEST_F(DriverTest, ATextsSizeCountsItsScalesButNotTheScreens) {
    // Halves a font size of 32 to 16, while the other text keeps its 32 at every shape of the
    // screen.
    driver->Find("Long").scale = Vec2(0.5f);
    for (const platform::PixelSize shape : kScreenShapes) {
        driver->Resize(shape);
        const std::vector<TextInfo> texts = driver->Texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_FLOAT_EQ(texts[0].size, 32) << shape.x << 'x' << shape.y;
        EXPECT_FLOAT_EQ(texts[1].size, 16) << shape.x << 'x' << shape.y;
    }
}

TEST_F(DriverTest, ReadsPlainAndEncipheredTables) {
    const std::string table = R"({"ConfigList": [{"ID": 7}]})";
    // Both rounds write to the same file name, so the second also shows that the table is read
    // anew.
    for (const std::string& stored : {table, SKPTool::Encrypt(table)}) {
        folder.Write("Some.json", stored);
        EXPECT_EQ(Ask("table Some.json")["rows"], json::parse(R"([{"ID": 7}])"));
    }
}

TEST_F(DriverTest, AShotShowsTheScene) {
    // The space in the name shows that the command takes the rest of the line as one path.
    const auto file = folder.Path() / "a shot.png";
    Do("shot " + file.string());
    const auto shot = platform::Bitmap::Load(file);
    ASSERT_EQ(shot.size, platform::PixelSize(540, 960));
    // The two points mirror each other about the middle, 230 = 960 - 730, so a picture saved
    // upside down would fail.
    EXPECT_EQ(shot.At(270, 230).r, 255);
    EXPECT_EQ(shot.At(270, 730).r, 0);

    // A link at the name is replaced, and what it led to stays as it was.
    const TempFolder elsewhere;
    const auto outside = elsewhere.Write("outside", "outside");
    std::filesystem::remove(file);
    std::filesystem::create_symlink(outside, file);
    driver->Resize({1540, 960});
    Do("shot " + file.string());
    // The point 270 from before, shifted by the bar of 500.
    EXPECT_EQ(platform::Bitmap::Load(file).At(770, 230).r, 255);
    EXPECT_EQ(platform::Files::Read(outside), "outside");
}

TEST_F(DriverTest, QuittingBlursFirstAndWhatItSavesIsThereAfterARestart) {
    Object::Create("Witness").Add<Witness>();
    EXPECT_EQ(Ask("setting seen")["value"], nullptr);
    Do("blur");
    Do("tap Ok");
    Do("restart");
    // The command gives the first blur, the tap brings the focus back, and the restart blurs again
    // before it quits.
    EXPECT_EQ(Ask("setting seen")["value"], "blur focus blur quit");
}

TEST_F(DriverTest, AFaultStaysListedOnceItsRunHasEnded) {
    Faults::Report("the cauldron cracked");
    // Also one that comes as the run is taken down.
    Engine::AtEnd([] { Faults::Report("the lid fell"); });
    Do("restart");
    Do("quit");
    // Neither the restart nor the quit empties the list, and it can be asked for with no game
    // running.
    EXPECT_EQ(Ask("faults")["faults"], json::array({"the cauldron cracked", "the lid fell"}));
    driver.reset();
}

TEST_F(DriverTest, AFailureEndsTheGameWithItsMessage) {
    Application::Get().Fail("the cauldron burst");
    // `Fail` returns to its caller; the next step is what reports the message and ends the game.
    EXPECT_EQ(Ask("step 1")["error"], "the cauldron burst");
    EXPECT_FALSE(driver->IsRunning());
}

TEST_F(DriverTest, TheProgramAnswersEachLineAndRefusesAFolderInUse) {
    const auto output = folder.Path() / "output";
    // Errors go into the same file as answers, so the checks below also catch a stray line from
    // either.
    const std::string command = fmt::format(R"(printf 'step 1\nfaults\nquit\nstep 1\n' | {} >'{}' 2>&1)",
                                            scene.Command("fourcandles-drive", folder.Path()), output.string());
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_THAT(*platform::Files::Read(output), testing::MatchesRegex("fourcandles-drive: [^\n]+\n"));

    // Lets go of the folder, so that the same command now succeeds.
    driver->Quit();
    EXPECT_EQ(std::system(command.c_str()), 0);
    // Three answers to four lines: the step after `quit` gets none.
    EXPECT_EQ(platform::Files::Read(output), "{\"ok\":true}\n{\"ok\":true,\"faults\":[]}\n{\"ok\":true}\n");
}

TEST_F(DriverTest, ARestartThatIsRefusedEndsTheProgramAsARefusedStartDoes) {
    driver->Quit();
    const auto settings = folder.Path() / "settings.json";
    const auto answers = folder.Path() / "answers";
    const auto errors = folder.Path() / "errors";
    // Neither can be read to its end: a pipe without a writer blocks, and /dev/zero goes on for
    // ever. The refusal has to come without trying.
    for (const std::string plant : {"mkfifo", "ln -s /dev/zero"}) {
        SCOPED_TRACE(plant);
        // The settings take the new shape once the first run has answered, and so between the two starts.
        const std::string replace = fmt::format("rm -f '{0}'; {1} '{0}'", settings.string(), plant);
        // Waits for the first answer for up to 1000 times 0.01 s, about ten seconds, before it
        // swaps the settings. The doubled braces are `fmt`'s way to write single ones.
        const std::string command = fmt::format(
            "{{ echo 'step 0.1'; for i in $(seq 1000); do [ -s '{0}' ] && break; sleep 0.01; done; {1}; "
            "echo restart; echo 'step 0.1'; }} | {2} >'{0}' 2>'{3}'",
            answers.string(), replace, scene.Command("fourcandles-drive", folder.Path()), errors.string());
        EXPECT_NE(std::system(command.c_str()), 0);

        const std::string answered = platform::Files::Read(answers).value_or("");
        const std::vector<std::string_view> lines = Split(Trim(answered), '\n');
        ASSERT_EQ(lines.size(), 2) << "nothing is answered after the refusal";
        EXPECT_EQ(json::parse(lines[0]), json({{"ok", true}}));
        const std::string refusal = json::parse(lines[1]).value("error", "");
        EXPECT_THAT(refusal, HasSubstr("settings.json"));
        EXPECT_EQ(platform::Files::Read(errors), "fourcandles-drive: " + refusal + "\n");
        // The next round must start with plain settings and without old answers, which would end
        // its wait too early. Removing a link leaves its target alone.
        for (const auto& file : {settings, answers}) std::filesystem::remove(file);
    }
}

TEST(Program, ARefusedStartLeavesNothingBehind) {
    const TempFolder folder;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "fourcandles-drive";
    // Two levels that do not exist yet, so that even a parent folder made too early is noticed.
    const auto saves = folder.Path() / "new/saves";
    const auto start = [&](const std::string& options) {
        const std::string command = fmt::format("echo 'step 0.1' | '{}' --data-dir '{}' {} >/dev/null 2>&1",
                                                program.string(), saves.string(), options);
        return std::system(command.c_str());
    };
    const auto quoted = [](const std::filesystem::path& file) { return "'" + file.string() + "'"; };
    const std::string refusals[] = {
        "--config " + quoted(folder.Write("broken.json", "{")),
        "--config " + quoted(folder.Write("list.json", "[1]")),
        "--config " + quoted(folder.Write("key.json", R"({"TableKey": "short"})")),
        "--config " + quoted(folder.Path() / "missing.json"),
        // A shipped folder that lacks its build settings.
        "--assets " + quoted(folder.Path()),
        "--size 1x1",
        "--seed x",
        "--scene Nowhere",
        "--language ''",
    };
    for (const std::string& refusal : refusals) {
        EXPECT_NE(start(refusal), 0) << refusal;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "new")) << refusal;
        // Keeps one failed case from failing those after it.
        std::filesystem::remove_all(folder.Path() / "new");
    }
    // The same command without a bad option works, so the refusals above came from the options.
    EXPECT_EQ(start(""), 0);
    EXPECT_TRUE(std::filesystem::exists(saves / "settings.json"));
}

}  // namespace
}  // namespace fc
