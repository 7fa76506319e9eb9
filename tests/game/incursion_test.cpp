/*
 * Follows monsters from setting out to their end: weekly kills, death or conquest, rewards,
 * journal and records, revival, trouble on the way, and resuming after a restart. SendOut puts a
 * monster in the field, PassWeeks brings its weeks, and Fight plays the card's ticks, which deal
 * the kills and wear the monster down. An incursion has ended once a tick returns true. The tests
 * then read the zone, the coin, the journal and the result shown. Launch between these steps
 * checks that the save carries all of it.
 */
#include "game/ports/screen_state.h"
#include "game/rules/incursion_formulas.h"
#include "game/rules_fixture.h"

namespace fc {
namespace {

using namespace testing;

class Incursion : public RulesTest {
protected:
    // The two lists are paired by position: the first percentage belongs to the first target, so
    // both need the same length.
    static SkillInfo Skill(std::vector<EffectTar> targets, std::vector<float> percents) {
        SkillInfo skill;
        skill.effectTars = targets;
        skill.effectPrecValue = percents;
        return skill;
    }

    static SkillInfo Lord(LordSkill which) {
        SkillInfo skill;
        skill.skillTableId = static_cast<int>(which);
        return skill;
    }

    /// Ticks until the incursion ends, at most `ticks` times; true if it did.
    static bool Fight(Monstereak& monster, int killsPerTick, int ticks = 100) {
        while (ticks-- > 0) {
            // Stops at the tick that ends the incursion. The monster may be gone after that, so
            // callers should not use their reference once Fight returned true. False means that it
            // is still in the field, or waits for an answer about a revive.
            if (StandInCard::Tick(monster, killsPerTick)) return true;
        }
        return false;
    }

    static int Population(int zoneId) { return ConfigController::GetTarZonePopulationByTarkingdomId(zoneId); }
    // Reads from the monster's card, so the monster and its card must still exist, and the
    // returned reference lasts no longer than the card.
    static const std::vector<int>& WeeklyKills(const Monstereak& monster) {
        return monster.objD->Get<StandInCard>().weeks;
    }
};

TEST_F(Incursion, ADeathIsPaidRecordedAndLeavesNothingBehind) {
    // Copies the name, because the monster no longer exists when the journal and the records are
    // checked.
    const std::string name = SendOut().name;
    const Handle<Object> card = Monster().objD;
    PassWeeks(1);
    ASSERT_TRUE(Fight(Monster(), 10));

    EXPECT_EQ(Population(1), 3500);
    // A kill pays 7 to 9 coins, so 500 kills give 3500 to 4500, and the amount shown has to be the
    // amount paid.
    EXPECT_THAT(GameController::curCoin, AllOf(Ge(7 * 500), Le(9 * 500), Ui().lastResult.coin));
    EXPECT_EQ(Ui().ratioPointsShown, GameController::curRatioPointLimt - 7);
    EXPECT_GE(Ui().ratioPointsShown, 1);
    EXPECT_EQ(Journal().back(), name + "死亡，累计生存1周，击杀500");
    EXPECT_EQ(ConfigController::GetMBRecord().ConfigList.back().killNum, 500);
    EXPECT_EQ(MonstereakController::mostKillTopInfo->monsName, name);
    EXPECT_FALSE(card);
    Launch();
    EXPECT_THAT(MonstereakController::monsList, IsEmpty());
}

TEST_F(Incursion, EachRecordKeepsItsOwnMonsterAndATieGoesToTheLater) {
    const struct {
        const char* name;
        int atk, chr, kills;
    } monsters[] = {{"甲", 90, 20, 50}, {"乙", 20, 40, 50}, {"丙", 20, 20, 5}, {"丁", 20, 39, 6}};
    for (const auto& each : monsters) {
        Monstereak& monster = SendOut();
        monster.Rename(each.name);
        monster.atk = each.atk;
        monster.chr = each.chr;
        monster.curTotalBlood = each.kills;
        MonstereakController::SetMostInfo(monster);
    }
    EXPECT_EQ(MonstereakController::mostSumInfo->monsName, "甲");
    EXPECT_EQ(MonstereakController::mostChrInfo->monsName, "乙");
    EXPECT_EQ(MonstereakController::mostKillTopInfo->monsName, "乙");
    EXPECT_EQ(MonstereakController::mostKillLowInfo->monsName, "丙");
}

TEST_F(Incursion, ADyingMonsterThatKilledMoreThanAreLeftTakesTheZone) {
    MonstereakInfo plan = Plan();
    plan.skillInfo_A = Skill({EffectTar::RewardPrestige}, {50});
    const int prestige = GameController::curPrestige;
    SendOut(plan);
    PassWeeks(1);
    // The monster lasts 50 ticks, as in the 500 kills of the first test, so 45 a tick make 2250.
    // That is more than the 1750 then left of 4000, and the zone falls with it. The prestige is
    // 500 and half as much again from the skill.
    Fight(Monster(), 45);

    EXPECT_EQ(Population(1), 0);
    EXPECT_EQ(GameController::curPrestige, prestige + 750);
    EXPECT_EQ(Ui().ratioPointsShown, GameController::curRatioPointLimt - 7);
    EXPECT_TRUE(ConfigController::GetTarZoneLockFlag(Zone(2)));
}

TEST_F(Incursion, ScorchedEarthTakesAZoneForNoCoin) {
    // Fifty kills at one a tick are far from the 800 people here, so the zone can fall only
    // through the skill.
    ConfigController::SetTarZonePopulationAndProcess(Zone(1), 800, 80);
    MonstereakInfo plan = Plan();
    plan.skillInfo_A = Lord(LordSkill::ScorchedEarth);
    SendOut(plan);
    PassWeeks(1);
    Fight(Monster(), 1);

    EXPECT_EQ(Population(1), 0);
    EXPECT_EQ(GameController::curCoin, 0);
    EXPECT_THAT(Journal(), IsSupersetOf({HasSubstr("入侵胜利"), HasSubstr("死亡")}));
}

TEST_F(Incursion, LordSkillsIgnoreDefenceAndRepeatTheFirstWeek) {
    // Defence 500 halves the kills of a plain monster, 126 to 63. The lordly one keeps 126, and
    // has it again in the second week before its kills fade in the third.
    ConfigController::SetTarZoneDefineValue(Zone(1), 500);
    MonstereakInfo plan = Plan();
    plan.skillInfo_A = Lord(LordSkill::Majesty);
    plan.skillInfo_B = Lord(LordSkill::EgoistParadise);
    const Monstereak& lordly = SendOut(plan);
    const Monstereak& plain = SendOut();
    PassWeeks(3);
    EXPECT_THAT(WeeklyKills(lordly), ElementsAre(126, 126, Lt(126)));
    EXPECT_THAT(WeeklyKills(plain), ElementsAre(Le(63), Lt(63), _));
}

TEST_F(Incursion, AMonsterMovesPastConqueredZonesAndEndsWhereThereAreNone) {
    MonstereakInfo plan = Plan();
    plan.tar = Zone(11);
    Monstereak& winner = SendOut(plan);
    Monstereak& straggler = SendOut(plan);
    PassWeeks(1);
    // Five ticks of 10 give the straggler 50 kills before its zone is taken from it.
    Fight(straggler, 10, 5);
    Conquer(11);
    Conquer(12);

    // Read after the two conquests, so that the 500 checked below can come only from the fall of
    // zone 13.
    const int prestige = GameController::curPrestige;
    Fight(straggler, 10, 1);
    EXPECT_EQ(straggler.tar, Zone(13));
    // The winner was also bound for zone 11. It moves on to 13 and empties it in one tick, which
    // leaves the straggler nowhere to go.
    EXPECT_TRUE(Fight(winner, Population(13), 1));
    EXPECT_TRUE(Ui().lastResult.hasZoneFallen);

    EXPECT_TRUE(Fight(straggler, 10, 1));
    // Paid for 60 kills, five ticks before the move and one after it. The last tick finds no zone
    // and adds none.
    EXPECT_THAT(Ui().lastResult.coin, AllOf(Ge(7 * 60), Le(9 * 60)));
    EXPECT_EQ(GameController::curPrestige, prestige + 500);
    EXPECT_THAT(Ui().tips, Not(testing::Contains(HasSubstr("已解锁"))));
}

TEST_F(Incursion, AKilledGameResumesTheSameMonsterWithItsKillsAndSkills) {
    MonstereakInfo plan = Plan();
    plan.skillInfo_A = Skill({EffectTar::MonsterAtk, EffectTar::RewardCoin, EffectTar::Revive}, {50, 100, 40});
    plan.skillInfo_B = Skill({EffectTar::MonsterHp}, {100});
    SendOut(plan).Rename("小黑");
    const int picture = Monster().imgIdx;
    PassWeeks(1);
    Fight(Monster(), 10, 5);

    for (int kill = 1; kill <= 2; ++kill) {
        // Two restarts show that loading is repeatable: 50 kills come back first, then 100 after
        // another five ticks.
        Launch();
        ASSERT_EQ(MonstereakController::monsList.size(), 1u);
        EXPECT_EQ(Monster().curTotalBlood, 50 * kill);
        PassWeeks(1);
        Fight(Monster(), 10, 5);
    }
    EXPECT_EQ(Monster().name, "小黑");
    // Skill bonuses count once: 20 * 1.5 = 30 and 20 * 2 = 40. Applied again at a load, they would
    // give 45 and 80.
    EXPECT_EQ(Monster().atk, 30);
    EXPECT_EQ(Monster().hp, 40);
    EXPECT_NEAR(Monster().fhp, 14, 1e-3);
    EXPECT_TRUE(Monster().hasSkillReborn);
    EXPECT_THAT(Gallery::unlockMonsterPic, ElementsAre(10 + picture));

    // 150 kills are already counted and 4000 more are asked for, but the total stops at the zone's
    // 4000 people. The reward skill doubles the lowest pay of 7 per kill.
    Fight(Monster(), 4000, 1);
    EXPECT_THAT(Journal().back(), EndsWith("击杀4000"));
    EXPECT_GE(GameController::curCoin, 2 * 7 * 4000);
}

TEST_F(Incursion, AnUnconfirmedMonsterSetsOutOnceAtTheRestore) {
    Tutorial::SetTheGuidState(GuidState::Hatch);
    MonstereakController::instance->CreateMonstereak(Plan());
    // Until its completion is confirmed the monster stays at home, so a passing week does not
    // count as one of its own.
    PassWeeks(1);
    EXPECT_EQ(Monster().weekAlive, 0);

    Launch();
    // The first restart sends the monster out. The second must find it already on its way and
    // write no further journal entry.
    Launch();
    EXPECT_THAT(Journal(), ElementsAre(StartsWith("制作完成"), HasSubstr("开始入侵")));
    EXPECT_EQ(Tutorial::State(), GuidState::Incursion);
    EXPECT_EQ(StoredSettings::GetInt("MonsterAbt"), 120);

    PassWeeks(2);
    Fight(Monster(), 4000, 1);
    EXPECT_THAT(Journal().back(), EndsWith("2周，击杀4000"));
}

TEST_F(Incursion, AReviveWorksOnceAndNotForAnEndedMonster) {
    MonstereakInfo plan = Plan();
    plan.skillInfo_B = Skill({EffectTar::Revive}, {40});
    SendOut(plan);
    PassWeeks(1);
    EXPECT_FALSE(Fight(Monster(), 1));

    // Keeps a copy of the answer so that it can be given a second time, after the monster has
    // ended.
    const fc::Action revive = Ui().confirm;
    revive();
    // 40 percent of 20 hit points.
    EXPECT_FLOAT_EQ(Monster().fhp, 8);
    EXPECT_TRUE(Fight(Monster(), 1));
    Run(0.1f);
    // The late answer must neither bring the monster back nor fail on its absence.
    revive();
    EXPECT_EQ(ConfigController::GetAllPlayerMonsterCount(), 0);
}

TEST_F(Incursion, TroubleFindsAWornMonsterInItsSecondOrThirdWeekOnceTheTutorialIsDone) {
    const struct {
        GuidState tutorial;
        float hpShare;
        bool isInTrouble;
    } cases[] = {
        {GuidState::Accomplished, 0.5f, true},  {GuidState::Accomplished, 0.8f, true},
        {GuidState::Accomplished, 0.9f, false}, {GuidState::Accomplished, 0.3f, false},
        {GuidState::Hire, 0.5f, false},         {GuidState::Incursion, 0.7f, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(each.tutorial) << " " << each.hpShare);
        // Walks a copy, so that removing a monster from monsList does not disturb the loop.
        for (const Handle<Monstereak>& left : std::vector(MonstereakController::monsList)) {
            MonstereakController::DestroyMonstereak(*left);
        }
        Tutorial::SetTheGuidState(each.tutorial);
        Ui().encounterWeeks.clear();
        Ui().eventWeeks.clear();
        // Trouble comes by chance. Twelve monsters a row make it very unlikely that a row
        // expecting some sees none.
        for (int monster = 0; monster < 12; ++monster) {
            Monstereak& sent = SendOut();
            sent.fhp = each.hpShare * sent.fmhp;
        }
        PassWeeks(5);

        if (!each.isInTrouble) {
            EXPECT_THAT(Ui().encounterWeeks, IsEmpty());
            EXPECT_THAT(Ui().eventWeeks, IsEmpty());
            continue;
        }
        EXPECT_THAT(Ui().encounterWeeks, AllOf(Not(IsEmpty()), Each(AnyOf(2, 3))));
        EXPECT_THAT(Ui().eventWeeks, AllOf(Not(IsEmpty()), Each(AnyOf(2, 3))));
    }
}

TEST_F(Incursion, TheTutorialsMonsterMeetsHeroesOnceWhenItHasLostTwoFifths) {
    Tutorial::SetTheGuidState(GuidState::Incursion);
    Monstereak& monster = SendOut();
    PassWeeks(1);
    monster.fhp = 0.61f * monster.fmhp;
    PassWeeks(1);
    EXPECT_THAT(Ui().encounterWeeks, IsEmpty());

    // 61 percent was still too healthy. At exactly 60 the meeting comes in the next week, the
    // monster's third, and the two weeks after it bring no second one.
    monster.fhp = 0.6f * monster.fmhp;
    PassWeeks(3);
    EXPECT_THAT(Ui().encounterWeeks, ElementsAre(3));
    EXPECT_THAT(Ui().eventWeeks, IsEmpty());
}

TEST_F(Incursion, NamesStayUniqueAndBadRowsAreSkippedOrClamped) {
    SendOut().Rename("小黑");
    Monstereak& second = SendOut();
    second.Rename("小黑");
    EXPECT_THAT(second.name, EndsWith("2世"));

    Monster().imgIdx = 77;
    // An unknown race makes the whole row unusable, so this monster is missing after the restart,
    // while the picture number 77 is merely clamped to 6.
    second.kind = "无此种族";
    GameController::SaveProgress();
    Launch();
    EXPECT_EQ(MonstereakController::monsList.size(), 1u);
    EXPECT_EQ(Monster().imgIdx, 6);
}

}  // namespace
}  // namespace fc
