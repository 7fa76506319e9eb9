/*
 * Runs a making from its start to the finished monster and checks progress, pay, rewards, music
 * and the ball game, with restarts in between. Start pays for a plan and begins the ticks;
 * RunToCompletion plays until Making::isOnHatch falls. Much of the state is static in Making,
 * SorcererController and Summoner, so the restart tests compare it before and after Launch to show
 * that nothing is lost, paid for or added twice.
 */
#include "engine/scene/scene.h"
#include "engine/sound/audio_source.h"
#include "game/rules_fixture.h"
#include "game/sound/audio_controller.h"

namespace fc {
namespace {

using namespace testing;

class MakingRules : public RulesTest {
protected:
    static constexpr int kFasterMethod = 2;
    static constexpr int kAllAttributesMethod = 5;

    static void Start(int method = 0) {
        MonstereakInfo plan = Plan();
        // Takes a combination from the configuration, since the restart test needs a plan that
        // gains attributes right at the start.
        plan.sp = ConfigController::ConfigMonsterLockerMgr.ConfigList.at(0).bestCombo.at(0);
        plan.strengthenId = method;
        // 3000 less the price of 1000 leaves the 2000 that the restart test expects.
        GameController::SetCoin(3000);
        Making::Start(plan, 1000);
    }

    void RunToCompletion() {
        // Bounded at 200 seconds so that a making which never ends fails the checks that follow
        // instead of hanging the run.
        for (int second = 0; second < 200 && Making::isOnHatch; ++second) Run(1);
    }

    static std::string MusicPlaying() {
        std::string music;
        for (const auto& source : AudioController::instance->Self().AllInChildren<AudioSource>()) {
            // Joins the paths of all looping sources, so two tracks playing at once give a text
            // that matches neither, and silence gives an empty one. Sounds that do not loop are
            // left out.
            if (source->IsPlaying() && source->loop) music += source->clip.Path();
        }
        return music;
    }
};

TEST_F(MakingRules, TheStaffShareFiftyTicksAndAreRewardedOnce) {
    HireOneMore();
    const int prestige = GameController::curPrestige;
    Run(0.1f);
    EXPECT_EQ(MusicPlaying(), "Audio/MU_Comm");
    Start();
    // Keeps chance out of the tick count: nobody catches fire, which would change what a tick
    // yields.
    Summoner::getFireRate = 0;
    EXPECT_THAT(MusicPlaying(), StartsWith("Audio/MU_Hatch"));

    Run(10.5f);
    Ui().isPausing = true;
    Run(10);
    // Ten ticks of fifty are done after 10.5 seconds, and the paused seconds add none.
    EXPECT_NEAR(Making::processValue, 0.2f, 1e-4);
    Ui().isPausing = false;
    RunToCompletion();
    // Runs on after the end, where a second completion would show as another monster, more
    // prestige or more experience.
    Run(5);

    EXPECT_EQ(MonstereakController::monsList.size(), 1u);
    EXPECT_EQ(GameController::curPrestige, prestige + 50);
    EXPECT_EQ(MusicPlaying(), "Audio/MU_Comm");
    Launch();
    EXPECT_FALSE(Making::isOnHatch);
    EXPECT_EQ(Employee(1).curExp + Employee(2).curExp, 20);
    EXPECT_EQ(StoredSettings::GetInt("HatchNumb"), 1);
}

TEST_F(MakingRules, AKilledMakingResumesWithAllThatWasPaidFor) {
    ConfigController::SetOneOfTheBarPoints(0, 7);
    Start(kFasterMethod);
    const int gifts = AttributeSum(Making::monstereakInfo);
    const float tick = SorcererController::contributeTime;
    const int mould = Employee().WorkingAbility(Ability::Mould);
    ASSERT_GT(gifts, 0);
    ASSERT_LT(tick, 1);
    Launch();
    // The gifts of the combination are already in the saved attributes and must not be added again
    // on loading.
    EXPECT_EQ(AttributeSum(Making::monstereakInfo), gifts);

    Run(12);
    Employee().GiveOneSkill(Employee().skill_A, 1, -1);
    Making::SaveLeader(LeaderPick::Mould, Employee());
    const int total = AttributeSum(Making::monstereakInfo);
    const float progress = Making::processValue;

    for (int kill = 0; kill < 2; ++kill) {
        Launch();
        // Shorter than one tick, so totals and progress have to match exactly.
        Run(0.1f);
        EXPECT_EQ(AttributeSum(Making::monstereakInfo), total);
        EXPECT_FLOAT_EQ(Making::processValue, progress);
        EXPECT_EQ(SorcererController::contributeTime, tick);
        EXPECT_EQ(Employee().WorkingAbility(Ability::Mould), mould);
        EXPECT_EQ(Summoner::getFireRate, 80);
        EXPECT_TRUE(Making::monstereakInfo.skillInfo_A && Making::mouldMain && !Making::intellMain);
        EXPECT_THAT(Ui().leadersShown, ElementsAre(1));
        EXPECT_EQ(GameController::curCoin, 2000);
        // Losing and regaining focus between the restarts must not alter what the next one loads.
        TheEngine().SetFocus(false);
        TheEngine().SetFocus(true);
    }

    RunToCompletion();
    Start(kFasterMethod);
    // The faster tick is set anew for each making. Built on the last one, it would be shorter
    // still.
    EXPECT_EQ(SorcererController::contributeTime, tick);
}

TEST_F(MakingRules, AMakingSavedAtTheBallGameResumesBeforeItAndKeepsItsMethod) {
    Start(kAllAttributesMethod);
    Making::processValue = 0.46f;
    Making::monstereakInfo.atk = 100;
    TheEngine().NotifyQuit();

    // Quitting from the title must not touch a save that was never restored.
    Scene::LoadNow("MainScene");
    TheEngine().NotifyQuit();
    PressStart();
    // Loading steps back from 0.46 to 0.36, so the making comes to the ball game again instead of
    // resuming in the middle of it.
    EXPECT_FLOAT_EQ(Making::processValue, 0.36f);

    Making::processValue = 1;
    RunToCompletion();
    // The method raises 100 by 20 percent at the end, once. This also shows that the choice
    // outlived the restart.
    EXPECT_EQ(Monster().atk, 120);
}

TEST_F(MakingRules, TheBallGameCountsDownAndClearsOnlyTheBalls) {
    Start();
    DrawCandidates(2);
    // The game counts as paused during the ball game, yet the drawing of balls and the countdown
    // have to go on.
    Ui().isPausing = Making::isCollection = true;
    Staff().DrawSpBalls();
    // Half a second before the drawing is over all balls are there, but they may not be collected
    // until it has ended.
    Run(static_cast<float>(SorcererController::ballNum) - 0.5f);
    EXPECT_EQ(std::ssize(Staff().SumPool->AllInChildren<SpiritBall>()), SorcererController::ballNum);
    EXPECT_FALSE(Making::canBeCollected);
    Run(1);
    EXPECT_TRUE(Making::canBeCollected);

    Run(8);
    EXPECT_THAT(GameController::instance->HatchAnim->Get<StandInCauldron>().counts, ElementsAre(5, 4, 3, 2, 1, 0, -1));
    EXPECT_THAT(Ui().opened, ElementsAre(WindowType::BallCollectionEndWin));
    EXPECT_THAT(Staff().SumPool->AllInChildren<SpiritBall>(), IsEmpty());
    // Clearing the pool must leave the drawn candidates in summDic.
    EXPECT_TRUE(Staff().ballEnd && SorcererController::summDic.at(2));
}

}  // namespace
}  // namespace fc
