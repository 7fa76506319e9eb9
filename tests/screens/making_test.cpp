/*
 * Plays a making through the leaders' performances, the ball game and the judges' marks to the
 * naming of the monster, and compares the screen with the game's state and the saved tables.
 * Making::monstereakInfo holds the monster while it is being made; NewestMonster() gives it once
 * it is finished. Changes to the save come before StartInWorkshop, which PlayFrom calls itself, so
 * a test fills in its save fields before calling PlayFrom.
 */
#include "game/making/making.h"

#include <glm/common.hpp>

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "game/clock/time_controller.h"
#include "game/field/monstereak.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/main/making/leader_figure.h"
#include "screens/main/making/spirit_ball.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/main/windows/window_roles.h"
#include "support/making_steps.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using testing::HasSubstr;

class MakingTest : public WorkshopTest {
protected:
    void PlayFrom(float progress, WindowType until) {
        SaveMaking(*this, progress);
        StartInWorkshop();
        ASSERT_TRUE(PlayUntilOpen(*this, until));
    }
    /// Confirms the leader on show, and waits for the end of its performance.
    void WatchLeader() {
        // One button serves twice: this tap starts the performance, and once it can be tapped
        // again, the caller's next tap closes the window.
        TapWhenReady("SkillTimeWindow/btnConfirm");
        driver->StepUntil([&] { return driver->CanTap("SkillTimeWindow/btnConfirm"); }, 30);
    }
    int NumberAt(std::string_view path) const { return std::stoi(driver->TextOf(path)); }
};

TEST(LeaderFigure, AThrowGrowsWithAbilityAndCombination) {
    // The gain never falls below 1, even for a negative ability. At ability 200, doubling the rate
    // turns 24 to 59 into 48 to 119; a top of 119 and not 118 shows that the rate is applied
    // before rounding.
    const struct {
        int ability;
        float rate;
        int least;
        int most;
    } kCases[] = {{-5, 1, 1, 2}, {9, 0.5f, 1, 1}, {200, 1, 24, 59}, {200, 2, 48, 119}, {9000, 1, 54, 119}};
    for (const auto& c : kCases) {
        Making::mainPowerRate = c.rate;
        std::set<int> gains;
        // So many draws make it all but certain that both ends of the range turn up, which the
        // exact comparison below needs.
        for (int draw = 0; draw < 3000; ++draw) gains.insert(LeaderFigure::GetAttrValue(c.ability));
        EXPECT_EQ(std::pair(*gains.begin(), *gains.rbegin()), std::pair(c.least, c.most)) << c.ability;
    }
}

TEST_F(MakingTest, OnlyTheConfirmedLeaderGainsExperienceAndItsThrowsAreAdded) {
    save.staff = 3;
    PlayFrom(0.19f, WindowType::SkillTimeWindow);
    // Three steps right and one left make two steps net. They must end on the leader with id 3,
    // the one whose experience is checked below.
    for (const char* button : {"btnRight", "btnRight", "btnRight", "btnLeft"}) TapWhenReady(button);
    EXPECT_EQ(driver->TextOf("summPanel/textName"), "黑衣");
    // A copy from before the performance, as the throws are added to the original.
    const MonstereakInfo before = Making::monstereakInfo;

    WatchLeader();
    const int atk = NumberAt("mouldAttr/atk/Text");
    // Whether the skill is given is left to chance here, so the text on screen is noted and the
    // saved skill level must agree with it.
    const bool isGiven = driver->TextOf("textTotemgo") == "技能赋予成功";
    driver->Tap("SkillTimeWindow/btnConfirm");

    const auto saved = driver->Table("PlayerMonsterConfig.json").at(0);
    EXPECT_GT(atk, 0);
    EXPECT_EQ(saved["atk"], before.atk + atk);
    EXPECT_EQ(saved["def"], before.def);
    EXPECT_EQ(saved["skillLevel_A"] != 0, isGiven);
    EXPECT_EQ(ConfigController::GetPlayerMsId(), 3);
    for (const SummonerInfo& row : ConfigController::GetAllPlayerSummInfo()) {
        // The other leaders were only looked at while browsing, so they must stay at 0.
        EXPECT_EQ(row.curExp, row.idInSaveTable == 3 ? 5 : 0) << row.name;
    }
}

TEST_F(MakingTest, ALeaderTiresFromTheFifthTurnInARow) {
    StartInWorkshop();
    TimeController::isFirstYear = false;
    for (int turn = 1; turn <= 5; ++turn) {
        Open(WindowType::SkillTimeWindow);
        // Checked before the leader performs: the first four turns show no balloon, the fifth
        // does.
        EXPECT_EQ(driver->IsShowing("wordsBalloon"), turn == 5) << turn;
        WatchLeader();
        driver->Tap("SkillTimeWindow/btnConfirm");
    }
}

TEST_F(MakingTest, ASkillIsAlwaysGivenAtAFullChanceAndNeverAtNone) {
    StartInWorkshop();
    // A reference to the hired leader itself, so the chance set below applies to its next
    // performance.
    Summoner& guide = *SorcererController::summHiredDic.begin()->second;
    ASSERT_TRUE(guide.skill_A);
    for (const float chance : {100.0f, 0.0f}) {
        guide.skill_A->rate_s = chance;
        // Clears the skill given in the round at full chance, which would otherwise still be there
        // in the round at none.
        Making::monstereakInfo.skillInfo_A.reset();
        Open(WindowType::SkillTimeWindow);
        WatchLeader();

        const bool isGiven = chance > 0;
        const Slider& bar = driver->Find("skillGivenSlider").Get<Slider>();
        EXPECT_EQ(driver->TextOf("textTotemgo"), isGiven ? "技能赋予成功" : "技能赋予失败");
        EXPECT_EQ(Making::monstereakInfo.skillInfo_A.has_value(), isGiven);
        EXPECT_EQ(bar.fill->Get<Image>().color, isGiven ? colors::kWhite : colors::kGrey);
        if (isGiven) {
            EXPECT_FLOAT_EQ(bar.Value(), 1);
        } else {
            // A failed bar stops at a random point clearly short of full.
            EXPECT_THAT(bar.Value(), testing::AllOf(testing::Ge(0.4f), testing::Le(0.79f)));
        }
        driver->Tap("SkillTimeWindow/btnConfirm");
    }
}

TEST_F(MakingTest, ABallCountsOnceAndTheBonusGoesIntoTheMaking) {
    save.totemId = 2;
    SaveMaking(*this, 0.3f);
    Rows("PlyaerInfoConfig.json")[0]["msId"] = 1;
    StartInWorkshop();
    driver->Step(2);
    // The test starts the ball game itself at the cauldron, so it also raises the flag that marks
    // one as running.
    Making::isCollection = true;
    FindCauldron()->SpiritCollectStart();
    ASSERT_TRUE(driver->StepUntil([] { return Making::canBeCollected; }, 30));

    const auto balls = SorcererController::instance->SumPool->AllInChildren<SpBallAttri>();
    ASSERT_GE(balls.size(), 2u);
    // Fixed faces make the bonus predictable: one yellow ball for spd gives +6, one red ball for
    // atk gives -3.
    balls[0]->SetFace(BallColor::Yellow, Attribute::Spd);
    balls[1]->SetFace(BallColor::Red, Attribute::Atk);
    // The other balls are hidden so that no tap can catch them and change the counts.
    for (size_t i = 2; i < balls.size(); ++i) balls[i]->Self().Hide();
    for (const auto& ball : {balls[0], balls[1]}) {
        // Up to three touches per ball, yet the counts below must read 1. The handle turns false
        // once its ball is destroyed, which ends the loop early.
        for (int touch = 0; touch < 3 && ball; ++touch) {
            // Worked out anew for each touch, because the ball may have moved. The tap counts y
            // from the opposite edge, so on a screen 960 high a centre at 100 is tapped at 860.
            const Vec2 centre = ToScreen(ball->Self()).origin;
            driver->TapAt({centre.x, Screen::Height() - centre.y});
        }
    }
    driver->Step(1);
    EXPECT_FALSE(balls[0] || balls[1]) << "caught balls end in the collector";

    ASSERT_TRUE(WaitFor(WindowType::BallCollectionEndWin, 15));
    EXPECT_EQ(driver->TextOf("textYBall"), "x 1");
    EXPECT_EQ(driver->TextOf("textRBall"), "x 1");
    EXPECT_EQ(driver->TextOf("Bonuses/spd/textSpd"), "+6");
    EXPECT_EQ(driver->TextOf("Bonuses/atk/textAtk"), "-3");
    const int spd = Making::monstereakInfo.spd;
    driver->Find("BallCollectionEndWin/btnConfirm").Get<Button>().Click();
    EXPECT_EQ(Making::monstereakInfo.spd, spd + 6);
    EXPECT_FALSE(Ui().AnyFontableObjActive());
    const auto& rows = ConfigController::ConfigPlayerMonsterMgr.ConfigList;
    // The making has its own row in the player's monster table, marked isOnHatch; the bonus must
    // reach that row at once, not just the copy in Making.
    const auto slot = std::ranges::find(rows, true, &PlayerMonsterConfig::isOnHatch);
    ASSERT_NE(slot, rows.end());
    EXPECT_EQ(slot->spd, spd + 6) << "a kill right after the confirm keeps the bonus";
}

TEST_F(MakingTest, ADriftingBallBouncesInsideItsBox) {
    StartInWorkshop();
    Object& ball = Object::Create("Ball");
    ball.Add<SpBall>();
    // Starts as an empty box at the origin, which lies inside the expected limits and so cannot
    // widen the result.
    Rect visited{};
    // 1800 frames of a thirtieth of a second are one minute, time enough to touch all four sides.
    for (int frame = 0; frame < 1800; ++frame) {
        driver->Step(1.0 / 30);
        visited = {glm::min(visited.min, ball.anchoredPosition), glm::max(visited.max, ball.anchoredPosition)};
    }
    // Exact equality holds only if the ball is stopped on the limit itself; a single frame beyond
    // it would widen the box.
    EXPECT_EQ(visited.min, Vec2(-2.3f, -0.8f));
    EXPECT_EQ(visited.max, Vec2(2.3f, 4.3f));
}

TEST_F(MakingTest, TheMarksButtonFirstSkipsTheCount) {
    StartInWorkshop();
    FindScreen<MarksScreen>()->GetScores({11, 22, 33, 44});
    Open(WindowType::GiveMakeWindow);
    EXPECT_FALSE(driver->IsShowing("Mark4/ScoreMake"));
    TapWhenReady("btnNext");
    // The first press shows all four marks at their final values, 11, 22, 33 and 44; the second
    // press moves on.
    for (int judge = 1; judge <= 4; ++judge) {
        EXPECT_EQ(NumberAt("Mark" + std::to_string(judge) + "/ScoreMake"), 11 * judge);
    }
    TapWhenReady("btnNext");
    EXPECT_TRUE(IsOpen(WindowType::HatchDoneWindow));
}

TEST_F(MakingTest, ATypedNameIsUsedOnceAndStaysUnique) {
    SaveMonsterInField(*this, "大毛");
    PlayFrom(0.95f, WindowType::HatchDoneWindow);
    const auto type = [&](std::string_view name) {
        driver->Tap("HatchDoneWindow/nameField");
        driver->Type(name);
    };
    // This name already belongs to the monster in the field, so Enter must add a suffix to it.
    type("大毛");
    driver->PressKey(Key::Enter);
    EXPECT_THAT(driver->TextOf("HatchDoneWindow/textName"), HasSubstr("2世"));

    // The spaces around the name must be gone once it is confirmed.
    type(" 二毛 ");
    TapWhenReady("HatchDoneWindow/btnConfirm");
    EXPECT_EQ(NewestMonster().name, "二毛");
    EXPECT_TRUE(NewestMonster().IsGo());
    // One row for the monster in the field and one for the new one: naming it twice adds no
    // further row.
    EXPECT_EQ(driver->Table("PlayerMonsterConfig.json").size(), 2u);
    EXPECT_EQ(driver->Setting("MonsterAbt"), NewestMonster().Sum());

    Open(WindowType::HatchDoneWindow);
    EXPECT_TRUE(driver->IsShowing("HatchDoneWindow/nameField/Placeholder"));
}

TEST_F(MakingTest, TheResultDressesThePictureAndOnlyTheKingOfBeastsBursts) {
    SaveMonsterInField(*this);
    StartInWorkshop();
    // Picture 6 bursts small at level 4 and large at level 5. Picture 5 at level 4 shows the
    // backing without a burst, and level 0 shows neither.
    for (const auto& [picture, level] : {std::pair{6, 4}, {6, 5}, {5, 4}, {6, 0}}) {
        NewestMonster().InitSprite(NewestMonster().kind, picture, level);
        Open(WindowType::HatchDoneWindow);
        EXPECT_EQ(driver->IsShowing("Stage/Back"), level > 0);
        EXPECT_EQ(driver->IsShowing("clusterExplosion_s"), picture == 6 && level == 4);
        EXPECT_EQ(driver->IsShowing("ClusterExplosion_l"), picture == 6 && level == 5);
        Ui().CloseWindow(WindowType::HatchDoneWindow);
    }
}

TEST_F(MakingTest, AResultLateInTheTutorialDoesNotRewindIt) {
    PlayFrom(0.95f, WindowType::HatchDoneWindow);
    // Set while the result is already on show, so the confirm below is the only step that could
    // move the tutorial back.
    Tutorial::SetTheGuidState(GuidState::AfterHire);
    TapWhenReady("HatchDoneWindow/btnConfirm");
    EXPECT_EQ(Tutorial::State(), GuidState::AfterHire);
    EXPECT_FALSE(Ui().AnyFontableObjActive());
}

}  // namespace
}  // namespace fc
