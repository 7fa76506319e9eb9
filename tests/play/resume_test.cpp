// A game that is killed, with no chance to save, comes back as it was.
#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/staff/sorcerer_controller.h"
#include "support/making_steps.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

// A missing skill becomes an empty name, so a monster with one skill or none can still be
// described and compared.
std::string NameOf(const std::optional<SkillInfo>& skill) { return skill ? skill->skillName : ""; }

// Reads the monster passed in, but the money comes from GameController's static fields, so each
// comparison also shows whether a restore charged or paid anything. The order of the attributes
// matters: the making test reads index 1 as atk.
nlohmann::json Describe(const MonstereakInfo& monster) {
    return {{"plan", {monster.kind, monster.sp, monster.tar}},
            {"attributes", {monster.hp, monster.atk, monster.def, monster.intell, monster.spd, monster.chr}},
            {"skills", {NameOf(monster.skillInfo_A), NameOf(monster.skillInfo_B)}},
            {"money", {GameController::curCoin, GameController::curPrestige}}};
}

// The name and picture are left out here and added only for a monster in the field. What counts
// during a making is how far it has got, how it is strengthened and how fast it ticks.
nlohmann::json DescribeMaking() {
    nlohmann::json state = Describe(Making::monstereakInfo);
    state["progress"] = Making::processValue;
    state["method"] = Making::monstereakInfo.strengthenId;
    state["secondsPerTick"] = SorcererController::contributeTime;
    return state;
}

// Follows the newest monster and the zone it attacks. The population is part of the state, so a
// restore that kept the kills but brought back the dead would fail the comparison.
nlohmann::json DescribeIncursion() {
    const FieldMonsterInfo monster = NewestMonster().Record();
    nlohmann::json state = Describe(monster);
    state["monster"] = {MonstereakController::monsList.size(), monster.monsName, monster.imgIdx, monster.curHp};
    state["weeks"] = monster.aliveWeeks;
    state["kills"] = monster.curKillNum;
    state["population"] = ConfigController::GetTarZonePopulationByTarkingdomName(monster.tar);
    return state;
}

class ResumeTest : public WorkshopTest {
protected:
    void StartMaking() {
        StartInWorkshop();
        TapWhenReady("btnCreate");
        FillPlan(*this, kOvertime);
        AuthorizePlan(*this);
    }

    /// Leaves the new run at its opening story, with the save restored and the clock not yet running.
    void KillAndRestore() {
        // The faults have to be read first, because the next line destroys the driver that
        // collected them.
        EXPECT_THAT(driver->Faults(), testing::IsEmpty());
        // The driver is dropped without a call to Quit, which is what makes this a kill and not an
        // orderly exit.
        driver.reset();
        Start();
        TapWhenReady("btnStart");
        // Stops as soon as a making or a monster is back. The result is ignored on purpose: after
        // a finished incursion neither comes back, and the wait simply runs to its limit.
        driver->StepUntil([] { return Making::isOnHatch || !MonstereakController::monsList.empty(); }, 10);
    }

    void FinishOpening() {
        TapWhenReady("ConnectWindow/btnDialog");
        ASSERT_TRUE(driver->StepUntil([] { return GameController::gameStart; }, 10));
    }

    /// Plays to the very frame in which the open leader pick is confirmed.
    void FinishLeaderPick() {
        ASSERT_TRUE(PlayUntilOpen(*this, WindowType::SkillTimeWindow));
        TapWhenReady("SkillTimeWindow/btnConfirm");
        // The same button is pressed twice. After the first press the driver steps until the
        // button can be tapped again, and the second press is a plain Tap with no further step
        // after it.
        driver->StepUntil([&] { return driver->CanTap("SkillTimeWindow/btnConfirm"); }, 30);
        driver->Tap("SkillTimeWindow/btnConfirm");
    }

    static constexpr int kOvertime = 2;
    static constexpr int kOvertimePrice = 1600;
};

TEST_F(ResumeTest, AMakingSurvivesTwoKillsAndIsPaidOnce) {
    StartMaking();
    EXPECT_EQ(GameController::curCoin, save.coin - kOvertimePrice);
    for (int kill = 1; kill <= 2; ++kill) {
        SCOPED_TRACE(kill);
        FinishLeaderPick();
        // No step lies between the confirming tap and the kill, so the outcome of the pick must
        // already be in the save at this point.
        const nlohmann::json before = DescribeMaking();
        KillAndRestore();
        EXPECT_EQ(DescribeMaking(), before);
        EXPECT_EQ(driver->TextOf("objCreate/Details/atk/textAtk"), before["attributes"][1].dump());
        FinishOpening();
    }

    // The flag is updated at each check on the way to the finished monster. It must stay false,
    // since both picks were made before their kills and a restore must not ask for them again.
    bool hasPickedAgain = false;
    ASSERT_TRUE(PlayUntil(*this, [&] {
        hasPickedAgain |= IsOpen(WindowType::SkillTimeWindow);
        return IsOpen(WindowType::HatchDoneWindow);
    }));
    EXPECT_FALSE(hasPickedAgain);
    EXPECT_EQ(driver->Table("PlayerMonsterConfig.json").size(), 1u);
    EXPECT_EQ(driver->Setting("HatchNumb"), 1);
}

TEST_F(ResumeTest, AnIncursionSurvivesTwoKillsAndPaysOnce) {
    StartMaking();
    ASSERT_TRUE(PlayUntilOpen(*this, WindowType::HatchDoneWindow));
    // The first kill comes in the week in which the skills took effect, the second in a later one.
    for (const float hpShare : {0.9f, 0.5f}) {
        SCOPED_TRACE(hpShare);
        ASSERT_TRUE(PlayUntil(*this, [&] { return NewestMonster().fhp < hpShare * NewestMonster().fmhp; }));
        const nlohmann::json before = DescribeIncursion();
        KillAndRestore();
        EXPECT_EQ(DescribeIncursion(), before);
        EXPECT_EQ(driver->TextOf("textDamgeNum"), before["kills"].dump());
        FinishOpening();
    }

    ASSERT_TRUE(PlayUntilOpen(*this, WindowType::IncursionDoneWindow));
    // Counts the dead as what zone 1 lacks of 4000: with 3100 people left, the window has to say
    // 900.
    const int dead = 4000 - ConfigController::GetTarZonePopulationByTarkingdomId(1);
    EXPECT_EQ(driver->TextOf("textDamage"), std::to_string(dead));
    // Read while the closing window is open. The same sum after one more kill shows that the
    // reward is neither lost nor paid again.
    const int coin = GameController::curCoin;
    KillAndRestore();
    EXPECT_TRUE(MonstereakController::monsList.empty());
    EXPECT_EQ(GameController::curCoin, coin);
}

}  // namespace
}  // namespace fc
