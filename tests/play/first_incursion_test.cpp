// A stranger's first minutes, from an empty folder, by taps alone.
#include "support/making_steps.h"

namespace fc {
namespace {

using testing::HasSubstr;

// Serves both as the control that has to be tappable and as the one that gets tapped, so a wait on
// it and the tap after it cannot disagree.
constexpr std::string_view kBubble = "GuidWindow/btnDialog";
constexpr double kPatience = 60;

class FirstGame : public WorkshopTest {
protected:
    /// Waits for the guide to say that, and taps on.
    void Hear(const std::string& words) {
        // A fatal assertion returns from Hear alone, so the test goes on with its next step after
        // a bubble that never came. The words are added to the message to tell which line was
        // missed.
        ASSERT_TRUE(driver->StepUntil([&] { return driver->CanTap(kBubble); }, kPatience)) << words;
        EXPECT_THAT(driver->TextOf("textWords"), HasSubstr(words));
        ExpectTextsFit();
        TapWhenReady(kBubble);
    }

    void MeetTheGuide() {
        Hear("快醒醒");
        Hear("名字");
        driver->Type("大王");
        TapWhenReady("btnName");
        // The first line must contain the name typed above followed by 大人, which proves that the
        // input was taken up. Each Hear taps the bubble on, so the order of the list is the order
        // of the talk.
        for (const char* words : {"大王大人", "渡姆", "四烛魔坊", "王座"}) Hear(words);
    }

    void PlanTheFirstMonster() {
        TapWhenReady("btnCreate");
        FillPlan(*this);
        // A tap on the far end of a bar spends all seven points.
        const Rect bar = ControlNamed("bar1").rect;
        driver->TapAt(bar.At({0.99f, 0.5f}));
        AuthorizePlan(*this);
        Hear("开工");
        // The first race and personality form a combination.
        TapWhenReady("TipsWindow/Buttons/btnConfirm");
    }

    void PickTheLeader(const std::string& hint) {
        Hear(hint);
        TapWhenReady("SkillTimeWindow/btnConfirm");
        // The same button is needed a second time, and that wait gets the longer limit.
        TapWhenReady("SkillTimeWindow/btnConfirm", kPatience);
    }

    /// Gives the number of balls that were tapped.
    int CatchSpiritBalls() {
        int tapped = 0;
        // Ends when the closing window opens, or after 60 / 0.5 = 120 steps if it never does.
        for (double waited = 0; waited < kPatience && !IsOpen(WindowType::BallCollectionEndWin); waited += 0.5) {
            driver->Step(0.5);
            for (const ControlInfo& control : driver->Controls()) {
                // The path is tested first, so other controls are never tapped. A ball counts if
                // TapAt reports success.
                if (control.path.ends_with("/SpBall") && driver->TapAt(control.rect.Centre())) ++tapped;
            }
        }
        return tapped;
    }

    // Matches by the end of the path and gives the first hit. A missing control throws, which
    // fails the test at once instead of handing on an empty rectangle.
    ControlInfo ControlNamed(std::string_view name) const {
        for (const ControlInfo& control : driver->Controls()) {
            if (control.path.ends_with(name)) return control;
        }
        throw std::runtime_error("no control " + std::string(name) + " is in reach");
    }

    int Coin() const { return driver->Table("PlyaerInfoConfig.json")[0]["curCoin"]; }
};

TEST_F(FirstGame, LeadsFromTheTitleToThePayOfTheFirstIncursion) {
    StartAsNewPlayer();
    MeetTheGuide();
    PlanTheFirstMonster();
    // The setting fst marks the progress of the tutorial: 3 after the plan, 5 after the send-off
    // and 6 after the pay.
    EXPECT_EQ(driver->Setting("fst"), 3);
    EXPECT_EQ(Coin(), 15000 - kFirstPlanPrice);

    PickTheLeader("主位技能");
    Hear("灵球");
    EXPECT_GT(CatchSpiritBalls(), 0);
    TapWhenReady("BallCollectionEndWin/btnConfirm", kPatience);
    PickTheLeader("逆位技能");

    ASSERT_TRUE(WaitFor(WindowType::GiveMakeWindow, kPatience));
    driver->Step(4);
    TapWhenReady("GiveMakeWindow/btnNext");
    TapWhenReady("HatchDoneWindow/btnConfirm");
    Hear("出发");
    EXPECT_EQ(driver->Setting("fst"), 5);

    Hear("勇者");
    TapWhenReady("Choices/btnSt");
    TapWhenReady("resTipPanel/btnConfirm");
    ASSERT_TRUE(PlayUntilOpen(*this, WindowType::IncursionDoneWindow));
    TapWhenReady("IncursionDoneWindow/btnConfirm");
    Hear("金币到账");

    EXPECT_EQ(driver->Setting("fst"), 6);
    // The price was already gone at the earlier check, so anything above that sum is income from
    // the incursion. The exact pay is left open.
    EXPECT_GT(Coin(), 15000 - kFirstPlanPrice);
    EXPECT_THAT(driver->Table("PlayerMonsterConfig.json"), testing::IsEmpty());
    EXPECT_TRUE(driver->CanTap("btnSumm"));
}

}  // namespace
}  // namespace fc
