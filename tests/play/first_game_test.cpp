// A stranger's first minutes: the whole tutorial, from an empty folder, by taps alone.
#include "bot/bot.h"
#include "screens/main/tutorial/rect_mask_control.h"
#include "screens/main/windows/ui_controller.h"
#include "support/making_steps.h"
#include "support/staff_steps.h"
#include "support/store_steps.h"

namespace fc {
namespace {

using testing::HasSubstr;

constexpr double kPatience = 60;

class FirstGame : public WorkshopTest {
protected:
    /// Waits for the guide to say that, and taps on.
    void Hear(const std::string& words) {
        ASSERT_TRUE(driver->StepUntil([&] { return driver->CanTap(kGuideBubble); }, kPatience)) << words;
        EXPECT_THAT(driver->TextOf("textWords"), HasSubstr(words));
        ExpectTextsFit();
        TapWhenReady(kGuideBubble);
    }

    void MeetTheGuide() {
        Hear("快醒醒");
        Hear("名字");
        driver->Type("大王");
        TapWhenReady("btnName");
        for (const char* words : {"大王大人", "渡姆", "四烛魔坊", "王座"}) Hear(words);
    }

    void PlanTheFirstMonster() {
        TapWhenReady("btnCreate");
        FillPlan(*this);
        SpendAllPoints();
        AuthorizePlan(*this);
        EXPECT_FALSE(IsOpen(WindowType::TipsWindow));
        Hear("开工");
        // The first race and personality form a combination.
        TapWhenReady("TipsWindow/Buttons/btnConfirm");
    }

    void PickTheLeader(const std::string& hint) {
        Hear(hint);
        TapWhenReady("SkillTimeWindow/btnConfirm");
        TapWhenReady("SkillTimeWindow/btnConfirm", kPatience);
    }

    /// Gives the number of balls that were tapped.
    int CatchSpiritBalls() {
        int tapped = 0;
        for (double waited = 0; waited < kPatience && !IsOpen(WindowType::BallCollectionEndWin); waited += 0.5) {
            driver->Step(0.5);
            for (const ControlInfo& control : driver->Controls()) {
                if (control.path.ends_with("/SpBall") && driver->TapAt(control.rect.Centre())) ++tapped;
            }
        }
        return tapped;
    }

    void MakeTheFirstMonster() {
        PickTheLeader("主位技能");
        Hear("灵球");
        EXPECT_GT(CatchSpiritBalls(), 0);
        TapWhenReady("BallCollectionEndWin/btnConfirm", kPatience);
        PickTheLeader("逆位技能");

        ASSERT_TRUE(WaitFor(WindowType::GiveMakeWindow, kPatience));
        driver->Step(4);
        TapInTurn(*this, {"GiveMakeWindow/btnNext", "HatchDoneWindow/btnConfirm"});
        Hear("出发");
    }

    void WatchTheIncursion() {
        Hear("勇者");
        TapInTurn(*this, {"Choices/btnSt", "resTipPanel/btnConfirm"});
        ASSERT_TRUE(PlayUntilOpen(*this, WindowType::IncursionDoneWindow));
        TapWhenReady("IncursionDoneWindow/btnConfirm");
        Hear("金币到账");
    }

    void HireAColleague() {
        TapInTurn(*this, {"btnSumm", "btnRecruit1", "btnWildLand", "GoToSelectBar/Frame/btnGo"});
        Hear("应聘");
        Hear("翻一翻");
        TapWhenReady("btnHireConfirm");
    }

    void ResearchTheUndead() {
        OpenFromMenu(*this, "btnResearch");
        TapWhenReady(EntryNamed(*this, "ResearchWindow", "不死族") + "/Bkg");
        TapInTurn(*this, {"ResearchStartTip/Frame/btnOk", "ResearchDoneTip(Clone)/Frame/btnOk"});
    }

    /// A tap on the far end of a bar spends all seven.
    void SpendAllPoints() {
        for (const ControlInfo& control : driver->Controls()) {
            if (control.path.ends_with("/bar1")) driver->TapAt(control.rect.At({0.99f, 0.5f}));
        }
    }

    int State() const { return driver->Setting("fst"); }
    int Stored(const char* column) const { return driver->Table("PlyaerInfoConfig.json")[0][column]; }

    void ExpectAFinishedTutorial() {
        ASSERT_EQ(State(), 0);
        EXPECT_EQ(driver->Table("PlyaerInfoConfig.json")[0]["NickName"], "大王");
        EXPECT_EQ(driver->Table("PlayerSummConfig.json").size(), 2);
        EXPECT_EQ(driver->Table(kRaceTable)[1]["isUnlocked"], true);
        EXPECT_GE(Stored("curPrestige"), 250);
        EXPECT_EQ(Stored("curDiamond"), 150);

        // A lesson on research that was cut short ends inside the research window.
        if (IsOpen(WindowType::ResearchWindow)) TapWhenReady("ResearchPanel/btnClose");
        OpenFromMenu(*this, "btnSet");
        EXPECT_TRUE(IsOpen(WindowType::SettingWindow));
    }
};

TEST_F(FirstGame, LeadsFromTheTitleToTheEndOfTheTutorial) {
    StartAsNewPlayer();
    MeetTheGuide();
    PlanTheFirstMonster();
    EXPECT_EQ(State(), 3);
    EXPECT_EQ(Stored("curCoin"), 15000 - kFirstPlanPrice);

    MakeTheFirstMonster();
    EXPECT_EQ(State(), 5);

    WatchTheIncursion();
    EXPECT_EQ(State(), 6);
    EXPECT_GT(Stored("curCoin"), 15000 - kFirstPlanPrice);
    EXPECT_THAT(driver->Table("PlayerMonsterConfig.json"), testing::IsEmpty());

    HireAColleague();
    EXPECT_EQ(State(), 8);

    ResearchTheUndead();
    EXPECT_EQ(State(), 10);

    for (const char* words : {"研究成功", "培训", "床底"}) Hear(words);
    ExpectAFinishedTutorial();
}

/// The player quits in that state, as soon as the control is within reach.
struct Break {
    std::string name;
    int state;
    std::string control;
};

void PrintTo(const Break& moment, std::ostream* out) { *out << moment.name; }

/// Its player follows no script: he taps whatever the guide asks for, wherever he finds himself.
class GuidedFirstGame : public FirstGame {
protected:
    /// After each tap, `isDoneAfterTap`, when given, may play on and end the walk there.
    bool FollowTheGuideUntil(const std::function<bool()>& isDone, const std::function<bool()>& isDoneAfterTap = {}) {
        constexpr double kStride = 0.5;
        constexpr double kLongestTutorial = 600;
        for (double played = 0; played < kLongestTutorial; played += kStride) {
            driver->Step(kStride);
            if (isDone()) return true;
            if (TapWhatIsAskedFor() && isDoneAfterTap && isDoneAfterTap()) return true;
        }
        return false;
    }

private:
    /// False when nothing is asked for.
    bool TapWhatIsAskedFor() {
        if (driver->CanTap("btnName")) {
            driver->Type("大王");
            driver->Tap("btnName");
            return true;
        }
        if (driver->CanTap("Ratio/bar1")) {
            SpendAllPoints();
            return true;
        }
        if (State() == 5 && driver->CanTap("btnCreate") && driver->Table("PlayerMonsterConfig.json").empty()) {
            PlanAnotherMonster();
            return true;
        }

        const std::vector<ControlInfo> controls = driver->Controls();
        for (const std::string_view ending :
             {"/btnDialog", "/btnConfirm", "/btnNext", "/btnSt", "/btnHireConfirm", "/btnOk"}) {
            const auto wanted = std::ranges::find_if(controls, [&](auto& one) { return one.path.ends_with(ending); });
            if (wanted != controls.end()) {
                driver->Tap(wanted->path);
                return true;
            }
        }
        const std::optional<std::string> spotlighted = Spotlighted(controls);
        if (spotlighted) driver->Tap(*spotlighted);
        return spotlighted.has_value();
    }

    /// The guide waits for an incursion's result to be confirmed, so one that was not takes another monster.
    void PlanAnotherMonster() {
        TapWhenReady("btnCreate");
        FillPlan(*this);
        AuthorizePlan(*this);
    }

    /// The control under the pointing hand.
    static std::optional<std::string> Spotlighted(const std::vector<ControlInfo>& controls) {
        for (const auto& mask : Ui().Root().AllInChildren<RectMaskControl>()) {
            const Handle<Object> target = mask->Target();
            if (target && std::ranges::count(controls, target->Path(), &ControlInfo::path)) return target->Path();
        }
        return std::nullopt;
    }
};

/// Its player goes on from wherever a restart leaves him.
class InterruptedFirstGame : public GuidedFirstGame, public testing::WithParamInterface<Break> {};

TEST_P(InterruptedFirstGame, GoesOnToTheEndOfTheTutorial) {
    const Break& moment = GetParam();
    StartAsNewPlayer();
    ASSERT_TRUE(FollowTheGuideUntil([&] { return State() == moment.state && driver->CanTap(moment.control); }));

    driver->Restart();
    PassOpening();
    EXPECT_TRUE(FollowTheGuideUntil([&] { return State() == 0; }));
    ExpectAFinishedTutorial();
}

INSTANTIATE_TEST_SUITE_P(, InterruptedFirstGame,
                         testing::Values(Break{"Naming", 1, "btnName"}, Break{"Planning", 1, "Image/Anufacture"},
                                         Break{"MakingBegun", 3, "GuidWindow/btnDialog"},
                                         Break{"LeaderPick", 3, "SkillTimeWindow/btnConfirm"},
                                         Break{"SpiritBalls", 3, "BallCollectionEndWin/btnConfirm"},
                                         Break{"Marks", 3, "GiveMakeWindow/btnNext"},
                                         Break{"MonsterSentOut", 5, "GuidWindow/btnDialog"},
                                         Break{"Encounter", 5, "Choices/btnSt"},
                                         Break{"IncursionResult", 5, "IncursionDoneWindow/btnConfirm"},
                                         Break{"StaffButton", 6, "btnSumm"}, Break{"Candidates", 6, "btnHireConfirm"},
                                         Break{"MenuButton", 8, "btnMenu"},
                                         Break{"ResearchOffered", 8, "ResearchStartTip/Frame/btnOk"},
                                         Break{"ResearchDone", 8, "ResearchDoneTip(Clone)/Frame/btnOk"},
                                         Break{"ClosingLines", 10, "GuidWindow/btnDialog"}),
                         testing::PrintToStringParamName());

/// A control that came within reach in the first frames after the guide's `step`th tap, at the first of them.
struct Stray {
    int step;
    int frame;
    std::string path;
};

/// Between one step of the tutorial and the next the player may tap whatever he can reach, and he must still find a
/// way on. Each state takes the taps that lead into it.
class HandOver : public GuidedFirstGame, public testing::WithParamInterface<GuidState> {
protected:
    static constexpr int kFirstFrames = 6;

    /// Follows the guide from an empty folder. After each tap that ends a step it asks `isThere`, frame by frame
    /// through the first frames, and it stops where that says so. False when the tutorial ends first.
    bool WalkUntil(const std::function<bool(int step, int frame)>& isThere) {
        options.dataDir = folder.Path() / std::to_string(++walks);
        std::filesystem::create_directory(options.dataDir);
        StartAsNewPlayer();
        int step = 0;
        const auto watchTheFirstFrames = [&] {
            ++step;
            for (int frame = 0; frame < kFirstFrames; ++frame) {
                if (isThere(step, frame)) return true;
                driver->Step(Driver::kFrame);
            }
            return false;
        };
        return FollowTheGuideUntil([&] { return State() == 0; }, watchTheFirstFrames);
    }

    int walks = 0;
};

TEST_P(HandOver, LeavesAWayOnWhateverIsTappedInItsFirstFrames) {
    std::vector<Stray> strays;
    WalkUntil([&](int step, int frame) {
        if (State() != static_cast<int>(GetParam())) return false;
        for (const ControlInfo& control : driver->Controls()) {
            const bool isNew = std::ranges::none_of(
                strays, [&](const Stray& seen) { return seen.step == step && seen.path == control.path; });
            if (isNew) strays.push_back({step, frame, control.path});
        }
        return false;
    });
    ASSERT_THAT(strays, testing::Not(testing::IsEmpty()));

    for (const Stray& stray : strays) {
        SCOPED_TRACE(fmt::format("{} in frame {} after tap {}", stray.path, stray.frame, stray.step));
        ASSERT_TRUE(WalkUntil([&](int step, int frame) { return step == stray.step && frame == stray.frame; }));
        driver->Tap(stray.path);
        bot::Bot player(*driver);
        EXPECT_TRUE(player.GetCalendarMoving()) << player.DescribeScreen();
    }
}

INSTANTIATE_TEST_SUITE_P(, HandOver,
                         testing::Values(GuidState::BeforeNamed, GuidState::Hatch, GuidState::Incursion,
                                         GuidState::AfterIncursion, GuidState::AfterHire, GuidState::AfterResearch,
                                         GuidState::Accomplished),
                         [](const auto& state) { return std::string(NameOf(state.param)); });

}  // namespace
}  // namespace fc
