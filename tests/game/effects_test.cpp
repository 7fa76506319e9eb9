/*
 * Applies events, skills, materials and making methods through the overloads of
 * EffectTaked::EffectForced and checks what they change, for how long, and what is left after a
 * restart. Timed effects are followed by running the clock past their end. Lasting ones are read
 * again after Launch, which replaces the live objects, so the tests fetch staff and monsters anew
 * through Employee and Monster.
 */
#include "game/field/tarkingdom_controller.h"
#include "game/rules_fixture.h"

namespace fc {
namespace {

using Effects = RulesTest;

constexpr float kWeek = TimeController::weekTime;

RandomEventInfo EventOf(std::vector<pnEventEffect> effects, int weeks = 0) {
    return {.durTime = weeks, .eventType = RandomEventType::IncursionPhase, .pEffect = effects};
}

TEST_F(Effects, DefenceChangesOverlapWearOffAndAreNeverStored) {
    const auto defence = [] { return TarkingdomController::ZoneInfo(Zone(1)).defineValue; };
    ConfigController::SetTarZoneDefineValue(Zone(1), 100);
    // Two changes overlap: 20 off for 5 seconds and 50 percent more for one week. The flat one
    // counts first: (100 - 20) * 1.5 = 120, where the other order would give 130. After 6 seconds
    // 100 * 1.5 = 150 is left, and one second past the week the base value is back.
    TarkingdomController::ReduceDefValue(Zone(1), 20, 5);
    RandomEventInfo event = EventOf({{EffectTar::ZoneDefence, 0, 50}}, 1);
    event.tarkingdom = Zone(1);
    EffectTaked::EffectForced(event, nullptr);

    EXPECT_EQ(defence(), 120);
    Run(6);
    EXPECT_EQ(defence(), 150);
    Run(kWeek - 5);
    EXPECT_EQ(defence(), 100);

    // This raise would last 60 seconds, yet after a restart the zone is back at 100: the change is
    // dropped, not written into the stored defence.
    TarkingdomController::AddDefValue(Zone(1), 20, 60);
    Launch();
    EXPECT_EQ(defence(), 100);
}

TEST_F(Effects, StaffBonusesLastTheirWeeks) {
    Employee().abtTraining = 200;
    EffectTaked::EffectForced(EventOf({{EffectTar::Training, 0, 25}, {EffectTar::RampageRate}}, 1), nullptr);
    EXPECT_EQ(Employee().WorkingAbility(Ability::Training), 250);
    Run(kWeek + 1);
    EXPECT_EQ(Employee().WorkingAbility(Ability::Training), 200);
    // The rampage bonus comes from the same one-week event but outlasts the training bonus: it
    // still stands one second after the first week and is gone by one second after the third.
    EXPECT_EQ(Summoner::getFireRateAdd, 90);
    Run(2 * kWeek);
    EXPECT_EQ(Summoner::getFireRateAdd, 0);
}

TEST_F(Effects, AnEventReachesItsMonsterOnlyWhileThatLivesAndIsSavedWithItsCoin) {
    const RandomEventInfo event =
        EventOf({{EffectTar::MonsterSpd, 0, 50}, {EffectTar::MonsterCurHp, 0, -25}, {EffectTar::RewardCoin, 300}});
    EffectTaked::EffectForced(event, SendOut());
    Launch();
    const Handle<Monstereak> monster = Monster();
    // From attributes of 20, speed becomes 20 * 1.5 = 30 and the current hit points 20 * 0.75 =
    // 15.
    EXPECT_EQ(monster->spd, 30);
    EXPECT_FLOAT_EQ(monster->fhp, 15);
    EXPECT_EQ(GameController::curCoin, 300);

    MonstereakController::DestroyMonstereak(*monster);
    // The handle now refers to a destroyed monster. The event has to skip the monster's part and
    // still pay its 300 coins.
    EffectTaked::EffectForced(event, monster);
    EXPECT_EQ(GameController::curCoin, 600);
}

TEST_F(Effects, ARevivesHitPointsAndATimedSkillRaiseNothing) {
    Monstereak& monster = SendOut();
    SkillInfo skill;
    skill.skillName = "复活术";
    // A duration makes this a timed skill, so its 50 percent on hit points and attack must leave
    // the sum as planned, while the revive is still granted.
    skill.durTime = 2;
    skill.effectTars = {EffectTar::MonsterHp, EffectTar::MonsterAtk, EffectTar::Revive};
    skill.effectPrecValue = {50, 50, 30};
    EffectTaked::EffectForced(skill, monster);
    EXPECT_EQ(monster.Sum(), AttributeSum(Plan()));
    EXPECT_TRUE(monster.hasSkillReborn);
}

TEST_F(Effects, MaterialsRespectCapsAndNeverLowerExperience) {
    Summoner& summoner = Employee();
    summoner.exprange.assign(9, 5000);
    const int cap = summoner.levelUpLimt;
    const struct {
        int level, before, after;
    } cases[] = {{1, 10, 110}, {1, cap - 1, cap}, {1, cap + 9, cap + 9}, {1, 5000, 5000}, {10, 10, 10}};
    for (const auto& each : cases) {
        summoner.summLevel = each.level;
        summoner.curExp = each.before;
        EffectTaked::EffectForced(MaterialInfo{.pEffects = {{EffectTar::Exp, 100}}}, summoner);
        EXPECT_EQ(summoner.curExp, each.after);
    }

    const int mould = summoner.abtMould;
    EffectTaked::EffectForced(
        MaterialInfo{.isBag = true, .pEffects = {{EffectTar::Mould, 5}, {EffectTar::Training, 9999}}}, summoner);
    Launch();
    EXPECT_EQ(Employee().abtMould, mould);
    EXPECT_EQ(Employee().abtTraining, cap);
}

TEST_F(Effects, AMethodSetsTheTickAtOnceAndShapesTheMonsterAtTheEnd) {
    HireOneMore();
    const auto method = [](int id) {
        return StrengthenInfo{ConfigController::GetStrengthenEffectTarsByIdx(id),
                              ConfigController::GetStrengyhenEffectValuesByIdx(id)};
    };
    const struct {
        int method;
        float secondsPerTick;
        PerAttribute attributes;
        int experience;
    } cases[] = {
        {1, 1, {20, 20, 20, 20, 20, 20}, 0},  {2, 0.85f, {20, 20, 20, 20, 20, 20}, 0},
        {3, 1, {20, 20, 20, 20, 20, 20}, 10}, {4, 1, {20, 24, 16, 20, 23, 20}, 0},
        {5, 1, {24, 24, 24, 24, 24, 24}, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.method);
        // Experience adds up over the rows, so each row compares with the sum taken at its start.
        const int experience = Employee(1).curExp + Employee(2).curExp;
        // A second pick of the same method does not make the making faster still.
        EffectTaked::EffectForced(method(each.method));
        EffectTaked::EffectForced(method(each.method));
        // Two picks of method 2 must give 0.85, not 0.85 * 0.85. The next row expects 1 again, so
        // a method's tick does not carry over to the one picked after it.
        EXPECT_FLOAT_EQ(SorcererController::contributeTime, each.secondsPerTick);

        // The second half of a method acts on the finished monster. Method 4, for example, turns
        // 20 into 24, 16 or 23 depending on the attribute, and method 3 leaves the monster alone
        // but gives both employees 10 experience.
        MonstereakInfo finished = Plan();
        EffectTaked::EffectForced(finished);
        PerAttribute attributes{};
        for (Attribute attribute : kAttributes) attributes.at(IndexOf(attribute)) = AttributeOf(finished, attribute);
        EXPECT_EQ(attributes, each.attributes);
        EXPECT_EQ(Employee(1).curExp + Employee(2).curExp, experience + 2 * each.experience);
    }
    Launch();
    EXPECT_EQ(Employee(1).curExp + Employee(2).curExp, 20);
}

}  // namespace
}  // namespace fc
