// Whole games by taps alone, and the look of every window on the three shapes of screen.

#include "prototype/prototype_test.h"

namespace fc::prototype {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using PrototypePlay = PrototypeTest;

TEST_F(PrototypePlay, FromTheLogoThroughTwoBattlesAHireAPurchaseAndAnAward) {
    Boot("LogoScene");
    Tap({"btnSure"});

    MakeMonster(0);
    EXPECT_EQ(ValueOf("textMoney"), "9200");
    FightToResult();
    EXPECT_TRUE(driver->IsShowing("Success"));
    Tap({"Middle/btnConfirm"});
    // The 9200 left after paying for the monster grow by the 3100 of the win.
    EXPECT_EQ(ValueOf("textMoney"), "12300");

    VisitWildLand();
    Tap({"btnHireConfirm", "HirePoolWindow/btnClose"});
    EXPECT_EQ(TextOf("sorcererCanBeHire"), "可雇佣员工2/4");
    Tap({"btnMenu", "btnStore", "item_1/btnBuy", "btnSure", "CurrencyStore/btnClose"});
    // The hire and the purchase take 1100 from the 12300.
    EXPECT_EQ(ValueOf("textMoney"), "11200");

    // The first win has opened the third zone.
    MakeMonster(2);
    Tap({"btnEditorName"});
    // The typed character joins the name that the game has proposed, as the pattern below expects.
    driver->Type("号");
    FightToResult();
    EXPECT_THAT(TextOf("BattleDoneWindow/textName"), MatchesRegex("野兽[1-5]号"));
    EXPECT_EQ(TextOf("Target/Text"), "圣歌森林");
    EXPECT_EQ(TextOf("Skill1/Text"), "重生");
    Tap({"Middle/btnConfirm"});
    // Another round of 800 paid and 3100 won, on top of 11200.
    EXPECT_EQ(ValueOf("textMoney"), "13500");

    ASSERT_TRUE(PlayUntil("WordsPanel", 700));
    driver->Step(1);
    EXPECT_EQ(TextOf("textMonth") + TextOf("textWeak"), "3月第3周");
    std::string speech;
    // The speech takes seven clicks. Each text is read and measured before the click that replaces
    // it, and the line feed keeps the texts apart for the pattern.
    for (int click = 0; click < 7; ++click) {
        speech += TextOf("WordsPanel") + "\n";
        ExpectTextsFit();
        Tap({"WordsPanel"});
    }
    EXPECT_THAT(speech,
                MatchesRegex(".*倾国倾城.*\n魔王 .+ 所制造的 .+灭世天灾.*\n魔王 .+ 所制造的 .+你没有获得奖项.*"));
    EXPECT_FALSE(driver->CanTap("WordsPanel"));
    // The calendar moves from the third week to the fourth, so the clock runs again once the
    // speech is over.
    driver->Step(6.1);
    EXPECT_EQ(TextOf("textWeak"), "第4周");
}

TEST_F(PrototypePlay, TheSplashSceneLeadsIntoTheGame) {
    Boot("SplashScene");
    EXPECT_EQ(Scene::Name(), "MainTest");
    EXPECT_EQ(Staff().Count(), 1);
}

// This is one continuous walk: each visit starts from the windows that the one before left open,
// so moving or dropping a line breaks those after it.
TEST_F(PrototypePlay, EveryWindowFitsEveryScreen) {
    Boot();
    // The list of taps may be empty, for a window that the game has already opened by itself.
    const auto visit = [this](std::initializer_list<std::string_view> taps, std::string_view window) {
        Tap(taps);
        ExpectSoundLayout(window);
    };
    visit({}, "TipWindow");
    visit({"btnSure"}, "BottomWindow");
    visit({"btnMenu"}, "MenuWindow");
    visit({"btnStore"}, "NormalStoreWindow");
    visit({"item_10/btnBuy"}, "BuySuccessWindow");
    visit({"btnMenu", "btnResearch"}, "ResearchWindow");
    visit({"btnSorcerers"}, "SorcerersWindow");
    visit({"btnTrain"}, "TrainWindow");
    visit({"Top/btnClose", "btnRecruit1"}, "PreHireWindow");
    visit({"imgWildLand", "btnLeft"}, "HirePoolWindow");
    visit({"btnHireConfirm", "btnMenu", "btnRecord"}, "RecAndArtWindow");
    visit({"togArt", "btnMonsterArt"}, "RecAndArtWindow");
    // The plan has nothing picked yet, so confirming it brings up the tip instead of starting the
    // work.
    visit({"btnCreate", "HatchWindow/btnConfirm"}, "CommTip");
    // From here on the picks fill the plan, one window at a time, until it can be confirmed for
    // real.
    visit({"CommTip/btnConfirm", "btnMonsterSize"}, "SubWindowSize");
    visit({"btnBig", "btnMonsterKinds"}, "SubWindowKinds");
    visit({"btnHumanBird", "btnMonsterSp"}, "SubWindowSp");
    visit({"btnHSpeed", "btnMonsterSkill"}, "SubWindowSkill");
    visit({"btnDefSkill", "btnAttackTarget"}, "Map");
    visit({"btnZone_1"}, "ZoneInfo");
    // Confirming a zone leads back to the plan, with the picks still in it.
    visit({"ZoneInfo/btnConfirm"}, "HatchWindow");

    Tap({"HatchWindow/btnConfirm"});
    ASSERT_TRUE(PlayUntil("MysteryStore", 60));
    visit({"MysteryStore"}, "MysteryStoreWindow");
    Tap({"MysteryStoreWindow/btnClose"});
    ASSERT_TRUE(PlayUntil("btnNext", kLongestMaking));
    // Time for the score to finish rising, so that the layout is checked with the final texts.
    driver->Step(10);
    visit({}, "GiveMakeWindow");
    Tap({"btnNext"});
    driver->Step(2.1);
    visit({}, "CreationDoneWindow");
    // The proposed name comes from the kind picked above with btnHumanBird.
    EXPECT_THAT(TextOf("InputName"), HasSubstr("鸟人"));
    FightToResult();
    visit({}, "BattleDoneWindow");
}

}  // namespace
}  // namespace fc::prototype
