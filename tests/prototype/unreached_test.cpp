// What nothing in the game opens: five windows, and the older making flow with its panel, cards and rows.

#include "engine/widgets/text.h"
#include "prototype/game/human_zone_manager.h"
#include "prototype/prototype_test.h"
#include "prototype/windows/older/bottom_window0.h"
#include "prototype/windows/staff/train_window.h"

namespace fc::prototype {
namespace {

// Gets at windows without a button to tap, either by asking WindowManager for them or by
// instantiating the older panel under the UI root.
class PrototypeUnreached : public PrototypeTest {
protected:
    void SetUp() override { StartInWorkshop(); }

    // Lets a tenth of a second pass first, so that the layout is checked once the new window has
    // had time to settle.
    void Look(WindowID id) {
        driver->Step(0.1);
        ExpectSoundLayout(NameOf(id));
    }

    void OpenAndLook(WindowID id) {
        Windows().OpenWindow(id);
        Look(id);
    }

    static BottomWindow0& PlaceOlderPanel() {
        return ResourcesManager::Instantiate("UI/Prefebs/Windows/BottomWindow0", *Windows().UIRoot())
            .Get<BottomWindow0>();
    }
};

TEST_F(PrototypeUnreached, TheYearlyReviewAndTheContinentsOpen) {
    OpenAndLook(WindowID::AnnualEvaluationWindow);
    Tap({"btnCreate"});
    OpenAndLook(WindowID::SubWindowTarget);
    Tap({"btnEurope"});
    EXPECT_EQ(TextOf("btnAttackTarget/Text"), "欧洲");
    EXPECT_FALSE(driver->IsShowing("SubWindowTarget"));
    // A refused window comes back as an empty result.
    EXPECT_FALSE(Windows().OpenWindow(WindowID::LogoWindow));
}

TEST_F(PrototypeUnreached, TheOlderStaffMenuFiresAndTheMembersRowGoesToo) {
    VisitWildLand();
    Tap({"btnHireConfirm", "HirePoolWindow/btnClose", "SorcerersWindow/btnClose"});
    OpenAndLook(WindowID::SorcererOperationWindow);
    // With two members, btnLeft turns from the starter to the new hire, so she is the one that the
    // next confirm fires.
    Tap({"btnTrain", "Goods/Button", "Top/btnClose", "btnFire", "btnLeft"});
    Look(WindowID::FireSorcererWindow);
    EXPECT_EQ(TextOf("textSorcererName"), "莉莉丝");

    Tap({"FireSorcererWindow/btnConfirm", "btnSorcerers"});
    EXPECT_EQ(Staff().Count(), 1);
    EXPECT_FALSE(driver->IsShowing("imgSorcererItem(Clone)[2]"));
}

TEST_F(PrototypeUnreached, TheOlderMakingStopsForAPhaseAndHandsOnItsTotals) {
    Staff().Staff().front()->attackPower = 2;
    BottomWindow0& panel = PlaceOlderPanel();
    // The values stand for the four attributes in order. The first update at 35 passes without a
    // stop and the second one opens the phase window.
    panel.PanelUpdate({7, 8, 9, 10}, 35);
    EXPECT_FALSE(driver->IsShowing("PhaseStartWindow"));
    panel.PanelUpdate({}, 35);
    Look(WindowID::PhaseStartWindow);
    EXPECT_EQ(TextOf("textIntriduction"), "血肉塑形");

    Tap({"PrePhase/btnConfirm"});
    // A phase works for nine seconds, so this ends just past it.
    driver->Step(9.1);
    EXPECT_EQ(TextOf("InPhase/textAtk"), "ATK:4");
    Tap({"InPhase/btnNext"});
    EXPECT_FALSE(Windows().GetWindow(WindowID::PhaseStartWindow));

    panel.PanelUpdate({}, 30);
    panel.SendMonsterAttribute();
    // 9 is the third value handed in at the start: the phase and the empty updates have left it
    // alone.
    EXPECT_EQ(ValueOf("CreationDoneWindow/DEF"), "9");
    Windows().OpenWindow(WindowID::GiveMakeWindow);
    panel.SendMonsterAttribute();
    EXPECT_EQ(TextOf("Make2") + " " + TextOf("TotalMake"), "4 17");
}

TEST_F(PrototypeUnreached, AnOlderCardWearsItsMonsterDown) {
    HumanZoneManager::Instance().CreateHumanZone(ZoneID::Asia);
    // The first value is the hit points. They wear by one a second, so looks at 2.9 and 3.1
    // seconds fall on either side of the tick that takes the last of the 3.
    MonsterManager::Instance().CreateMonster("小白", {.values = {3, 1}});
    PlaceOlderPanel().CreateAndDamageChange();
    driver->Step(2.9);
    EXPECT_FALSE(driver->IsShowing("textDead"));
    driver->Step(0.2);
    EXPECT_EQ(TextOf("textDead") + TextOf("objDamage(Clone)/textLiveTime"), "已经挂了3周");
}

TEST_F(PrototypeUnreached, TheOlderPanelWearsTheFirstMonsterDownOnce) {
    HumanZoneManager::Instance().CreateHumanZone(ZoneID::Asia);
    const auto monster = MonsterManager::Instance().CreateMonster("小白", {.values = {4}});
    BottomWindow0& panel = PlaceOlderPanel();
    // A repeated call must not start a second wear beside the first. One alone brings 4 down to 2
    // within 1.5 seconds, where two would have reached 0. It then stops at -1, however long the
    // play goes on.
    panel.DamageUpdate();
    panel.DamageUpdate();
    driver->Step(1.5);
    EXPECT_EQ(monster->hp, 2);
    driver->Step(10);
    EXPECT_EQ(monster->hp, -1);
}

TEST_F(PrototypeUnreached, TheOlderRoutineContributesByTheThreePowers) {
    Sorcerer& member = *Staff().Staff().front();
    // Just this power is raised, so ATK has to climb while DEF stays at 0. The progress and ATK
    // are checked as a range and a lower bound, DEF exactly.
    member.attackPower = 600;
    // The phase routine sets the member to work for nine seconds.
    member.MakePhaseContributions();
    member.StartRoutine(member.MakeContributionStart());
    driver->Step(20);
    EXPECT_THAT(TextOf("textPer"), testing::AnyOf("8%", "9%", "10%"));
    EXPECT_GE(std::stoi(ValueOf("objCreate/textATK")), 150);
    EXPECT_EQ(ValueOf("objCreate/textDEF"), "0");
}

// There is one material for two rows. The first row claims it and shows its name and effect, and
// the second finds nothing left and stays blank.
TEST_F(PrototypeUnreached, PlainRowsClaimOneMaterialEach) {
    Object& window = Windows().OpenWindow(WindowID::TrainWindow)->Self();
    Wallet().materItemList = {{.name = "黏土", .effectName = "很黏"}};
    for (const char* name : {"First", "Second"}) {
        Object& row = Object::Create(name, &window);
        // The texts are made before UseItem is added, so that they are there when it fills the row
        // in.
        for (const char* text : {"itemName", "itemEffect"}) Object::Create(text, &row).Add<Text>();
        row.Add<UseItem>();
    }
    driver->Step(0.1);
    EXPECT_EQ(ValueOf("First/itemName") + ValueOf("First/itemEffect"), "黏土很黏");
    EXPECT_EQ(ValueOf("Second/itemName"), "");
}

}  // namespace
}  // namespace fc::prototype
