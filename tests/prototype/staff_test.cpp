/*
 * Checks hiring, firing, levelling, training, buying and the hire record by tapping through the
 * windows, then comparing the texts shown with the managers behind them. Play begins in the
 * workshop with a single member. Tests change the wallet, the staff and the candidate list
 * directly to set up an edge, so such a change has to come before the tap that depends on it.
 * Hires also reach a JSON file in the test's folder, which ReadHireRec reads back.
 */
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"
#include "prototype/core/data_manager.h"
#include "prototype/core/hire_record_file.h"
#include "prototype/prototype_test.h"
#include "support/log_capture.h"

namespace fc::prototype {
namespace {

using platform::Files;
using testing::HasSubstr;

class PrototypeStaff : public PrototypeTest {
protected:
    void SetUp() override { StartInWorkshop(); }

    /// The path of something in a staff row, counted from 1, which is scrolled into view.
    std::string InRow(int row, std::string_view child) {
        // The first row goes without an index and later ones carry it in brackets, so InRow(2,
        // "btnFire") gives "imgSorcererItem(Clone)[2]/btnFire".
        const std::string path =
            fmt::format("imgSorcererItem(Clone){}/{}", row > 1 ? fmt::format("[{}]", row) : "", child);
        driver->ScrollTo(path);
        return path;
    }

    static std::vector<SorcererConf>& Candidates() { return DataManager::Instance().sorcererData; }
};

// Seats and rows are numbered apart. Two hires join the starter in seats 2 and 3; firing row 2
// empties seat 2 and moves the later hire up to row 2. The next hire then sits in seat 2 but is
// listed last, in row 3.
TEST_F(PrototypeStaff, AHireTakesTheLowestFreeSeatAndRowsKeepToTheirMembers) {
    VisitWildLand();
    Tap({"btnHireConfirm", "btnHireConfirm", "HirePoolWindow/btnClose"});
    Tap({InRow(2, "btnFire")});
    EXPECT_FALSE(driver->IsShowing("seat2"));

    // Copied before the tap, since a hire takes the candidate off the front of the list.
    const std::string newcomer = Candidates().front().name;
    Tap({"btnRecruit1", "imgWildLand", "btnHireConfirm", "HirePoolWindow/btnClose"});
    EXPECT_EQ(Staff().GetSorcerer(newcomer)->Self().Parent()->name, "seat2");
    EXPECT_EQ(Staff().littleImg.size(), 3u);
    EXPECT_EQ(TextOf(InRow(3, "textName")), newcomer);

    // She starts with 50 experience, and a level takes more than 100.
    for (int press = 0; press < 3; ++press) Tap({InRow(2, "btnLevelUp")});
    const Sorcerer& veteran = *Staff().GetSorcerer("薇丝珀");
    EXPECT_EQ(std::tuple(veteran.level, veteran.exp, veteran.moulding, veteran.wage), std::tuple(3, 0, 182, 2500));
}

// Three causes are tried in turn: one coin short of 900, an image id of 7, and a name that the
// starter already bears. The id is put back to 1 before the third, so that the name alone stands
// in the way. Staff, coins, candidates and the record file must all come out untouched.
TEST_F(PrototypeStaff, ARefusedHireChangesNothing) {
    VisitWildLand();
    const size_t candidates = Candidates().size();
    Wallet().coin = 899;
    Tap({"btnHireConfirm", "CommTip/btnConfirm"});
    Wallet().coin = 900;
    Candidates().front().imgId = 7;
    Tap({"btnHireConfirm"});
    Candidates().front().imgId = 1;
    Candidates().front().name = "度玛";
    Tap({"btnHireConfirm"});
    EXPECT_EQ(TextOf("CommTip/Text"), "工坊里已经有一位同名的召唤师了！");

    EXPECT_EQ(std::tuple(Staff().Count(), Wallet().coin, Candidates().size()), std::tuple(1, 900, candidates));
    EXPECT_FALSE(driver->IsShowing("seat2"));
    EXPECT_TRUE(ReadHireRec().empty());
}

// Stepping left from the first of two candidates wraps round to the second, so the first is shown
// once that one is hired. Hiring her too empties the carousel, and the further confirm and
// btnRight have to cope with no candidate. Opened again, it has someone to show.
TEST_F(PrototypeStaff, TheCarouselOutlastsItsLastCandidateAndTheSeatsRunOut) {
    Wallet().coin = 100'000;
    VisitWildLand();
    Candidates().resize(2);
    Tap({"btnLeft", "btnHireConfirm"});
    EXPECT_EQ(TextOf("imgStory/textName"), "莉莉丝");
    Tap({"btnHireConfirm", "btnHireConfirm", "btnRight", "HirePoolWindow/btnClose", "btnRecruit1", "imgWildLand"});
    EXPECT_EQ(TextOf("imgStory/textName"), Candidates().front().name);

    Tap({"btnHireConfirm"});
    // Read after the fourth member has sat down, so that the refused fifth hire is shown to cost
    // nothing.
    const int coin = Wallet().coin;
    Tap({"btnHireConfirm"});
    EXPECT_EQ(std::pair(Staff().Count(), Wallet().coin), std::pair(4, coin));
    EXPECT_EQ(TextOf("CommTip/Text"), "四个座位都坐满了，先解雇一位吧！");
}

// The member is picked in the making window before being fired, so the firing also has to cope
// with a selection whose member goes away. Cancelling keeps the member; confirming leaves no
// staff, and the menu must still open. A fresh hire can then start a making, during which firing
// is refused.
TEST_F(PrototypeStaff, TheLastMemberGoesOnlyWhenConfirmedAndTheGameGoesOn) {
    Tap({"btnCreate", "btnSorcerer1", "imgSorcererItem(Clone)"});
    Tap({"btnSorcerers", "btnTrain"});
    EXPECT_TRUE(driver->IsShowing("Goods/Empty/Remark"));
    Tap({"Top/btnClose", "btnFire", "CommTip/btnCancel"});
    EXPECT_EQ(Staff().Count(), 1);
    Tap({"btnFire", "CommTip/btnConfirm", "btnMenu"});
    EXPECT_EQ(Staff().Count(), 0);
    EXPECT_TRUE(driver->IsShowing("MenuWindow"));

    Tap({"btnCreate", "CommTip/btnConfirm", "btnRecruit1", "imgWildLand", "btnHireConfirm"});
    StartMaking(0);
    Tap({"btnSorcerers", "btnFire"});
    EXPECT_EQ(TextOf("CommTip/Text"), "您不能解雇正在召唤怪兽的召唤师！");
}

TEST_F(PrototypeStaff, ContributionsRoundHalvesToEvenAndAreAtLeastOne) {
    Sorcerer& member = *Staff().Staff().front();
    // The points fit a hundredth of moulding plus training: 120 + 130 gives 2.5, which goes down
    // to 2, while 170 + 180 gives 3.5, which goes up to 4. A sum of 0 is lifted to 1.
    for (const auto& [moulding, training, points] : {std::tuple{30, 40, 1}, {120, 130, 2}, {170, 180, 4}, {0, 0, 1}}) {
        member.moulding = moulding;
        member.training = training;
        EXPECT_EQ(member.ContributionTo(kAtk), points);
    }
}

TEST_F(PrototypeStaff, TheStarterWearsACostumeForOneWeek) {
    // The costume may appear at some moment within 13 seconds, so the six seconds that it lasts
    // are counted from when it is first seen.
    EXPECT_TRUE(driver->StepUntil([this] { return driver->IsShowing("wear"); }, 13));
    driver->Step(6.1);
    EXPECT_FALSE(driver->IsShowing("wear"));
}

// Two copies of item_1 are bought but one is ticked, so the second press of Goods/Button must not
// use up the other. That copy is still listed beside the new item_3 afterwards, and a third entry
// would mean that a purchase was counted twice.
TEST_F(PrototypeStaff, EachPurchaseIsUsedOnceAndByItself) {
    Tap({"btnMenu", "btnStore", "item_1/btnBuy", "btnSure", "item_1/btnBuy", "btnSure"});
    Tap({"btnSorcerers", "btnTrain", "Goods(Clone)/Book/Toggle", "Goods/Button", "Goods/Button"});
    EXPECT_EQ(TextOf("SX/Number"), "112");
    EXPECT_FALSE(driver->IsShowing("Goods/Empty/Remark"));

    Tap({"btnMenu", "btnStore", "item_3/btnBuy", "btnSure", "btnSorcerers", "btnTrain"});
    EXPECT_EQ(TextOf("Goods(Clone)/Bar/Name"), "捏泥入门");
    EXPECT_EQ(TextOf("Goods(Clone)[2]/Bar/Name"), "骨架结构学");
    EXPECT_FALSE(driver->IsShowing("Goods(Clone)[3]"));
}

TEST_F(PrototypeStaff, DiamondsAndPrestigeAreSpentOnlyWhenThereAreEnough) {
    Wallet().diamond = 9;
    Windows().OpenWindow(WindowID::MysteryStoreWindow);
    driver->Step(0.1);
    EXPECT_EQ(TextOf("item_11/itemCost"), "花费5血钻");
    // From 9 diamonds the first purchase takes 5 and leaves 4, which is too few for the second.
    // Coins stay as they were, and one item is owned.
    Tap({"item_11/btnBuy", "btnSure", "item_11/btnBuy"});
    EXPECT_EQ(std::tuple(Wallet().diamond, Wallet().coin, Wallet().materItemList.size()), std::tuple(4, 10000, 1u));
    EXPECT_EQ(TextOf("CommTip/Text"), "金币或血钻不足！");
    Tap({"CommTip/btnConfirm"});

    Tap({"btnMenu", "MenuWindow/btnResearch", "Undead/btnResearch", "Overtime/btnResearch"});
    EXPECT_EQ(TextOf("CommTip/Text"), "威望不足！");
    // The first research went through and left 480; the refused one must not lower it.
    EXPECT_EQ(TextOf("imgWeiWang"), "威望:480");
    EXPECT_TRUE(Wallet().hasMonsterRace.contains("不死族"));
}

TEST_F(PrototypeStaff, HiresAreRecordedAcrossGamesAndListedOnce) {
    VisitWildLand();
    Tap({"btnHireConfirm"});
    EXPECT_EQ(Files::Read(folder.Path() / "VRZRec.json"),
              R"({"雇佣记录":[{"year":"第1年","month":"1月","week":"第1周","level":1,"vocationId":0,)"
              R"("vocation":"血魔法学者","name":"莉莉丝","wage":0}]})");

    // Starts a second game over the same folder, so the list has to hold the hires of both.
    // Leaving the record tab and coming back would double the lines if they were added to the old
    // ones.
    StartInWorkshop();
    VisitWildLand();
    Tap({"btnRight", "btnHireConfirm", "btnMenu", "btnRecord", "togArt", "togRec"});
    EXPECT_EQ(TextOf("RecContent/ScrollView"), "第1年1月第1周雇佣血魔法学者莉莉丝 第1年1月第1周雇佣禁魔学者薇丝珀");
}

TEST_F(PrototypeStaff, ABadRecordFileIsLeftAloneAndTheHireFinishes) {
    Wallet().coin = 100'000;
    VisitWildLand();
    // Puts the content in place, hires someone, and requires the file to keep the same bytes while
    // no record can be read from it.
    const auto hireWith = [this](std::string_view content) {
        const auto file = folder.Write("VRZRec.json", content);
        Tap({"btnHireConfirm"});
        EXPECT_EQ(Files::Read(file), content);
        EXPECT_TRUE(ReadHireRec().empty());
    };
    hireWith(R"({"雇佣记录":[{"ye)");
    hireWith(R"({"雇佣记录":7})");
    // Here the content is good JSON and the write itself is turned down, for this one file name.
    // The gate is static and outlives the test, so it has to be cleared again.
    Files::writeGate = [](const platform::Path& file) { return file.filename() != "VRZRec.json"; };
    hireWith(R"({"雇佣记录":[]})");
    Files::writeGate = {};
    EXPECT_EQ(Staff().Count(), 4);
}

TEST_F(PrototypeStaff, ARecordFileThatCannotBeReadIsToldInALineOfItsOwnAndLeftAlone) {
    namespace fs = std::filesystem;
    Wallet().coin = 100'000;
    VisitWildLand();
    const fs::path file = Files::WritableFolder() / "VRZRec.json";
    // A writer that never writes nor goes would keep a reader of the FIFO waiting for good.
    std::optional<platform::Descriptor> writer;
    // Pairs what is put in the file's place with the reason that the log must give. The first is a
    // link to its own name, which can't be resolved.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { fs::create_symlink(file.filename(), file); }, "it cannot be read (Too many levels of symbolic links)"},
        {[&] { fs::create_directory(file); }, "it cannot be read (Is a directory)"},
        {[&] {
             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
             writer.emplace(file, O_RDWR);
         },
         "it cannot be read (Not a plain file)"},
        {[&] { fs::create_symlink("/dev/zero", file); }, "it cannot be read (Not a plain file)"},
        // The reader's words, which quote the bytes that it last read, are shown escaped.
        {[&] { folder.Write("VRZRec.json", "{\"雇佣记录\":[\xFF"); }, "it is not valid JSON: parse error at line 1"},
    };
    LogCapture log;
    for (const auto& [standIn, reason] : cases) {
        standIn();
        // Looks at the link itself and not at its target, so a link replaced by a plain file would
        // be noticed.
        const fs::file_status before = fs::symlink_status(file);
        const int staff = Staff().Count();
        Tap({"btnHireConfirm"});
        EXPECT_EQ(Staff().Count(), staff + 1) << reason;
        EXPECT_TRUE(ReadHireRec().empty());
        // Taken after both the hire and ReadHireRec, because each of them logs a line of its own.
        const std::string lines = log.Take();
        EXPECT_THAT(lines, testing::AllOf(HasSubstr("The hire was not recorded in " + file.string() + ": " + reason),
                                          HasSubstr("No hires are listed from " + file.string() + ": " + reason)));
        EXPECT_THAT(lines, testing::Not(testing::AnyOf(HasSubstr("[json.exception"), HasSubstr("\xFF"))));
        EXPECT_EQ(fs::symlink_status(file).type(), before.type()) << reason;
        fs::remove(file);
        // The seat is freed for the next.
        Tap({"HirePoolWindow/btnClose"});
        Tap({InRow(2, "btnFire")});
        Tap({"btnRecruit1", "imgWildLand"});
    }
}

}  // namespace
}  // namespace fc::prototype
