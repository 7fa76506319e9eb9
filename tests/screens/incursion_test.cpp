/*
 * Checks a monster's incursion into a zone, from the weekly ticks through skills, encounters and
 * events to the result window. Tests edit the saved rows before StartInWorkshop loads them, then
 * change the live monster through NewestMonster. Weeks can be started by hand with StartWeek, and
 * their ticks kill population and wear down hit points as the driver steps. Where chance decides,
 * a test repeats the act or allows a margin.
 */
#include "engine/base/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "game/field/monstereak_controller.h"
#include "game/field/tarkingdom_controller.h"
#include "game/game_controller.h"
#include "game/rules/incursion_formulas.h"
#include "screens/main/incursion/damage_plane.h"
#include "screens/main/incursion/histogram_rect.h"
#include "screens/main/windows/ui_controller.h"
#include "support/making_steps.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using testing::HasSubstr;

class IncursionTest : public WorkshopTest {
protected:
    // Zone ids count from 1 and rows from 0.
    nlohmann::json& Zone(int id) { return Rows("TarkingdomConfig.json")[id - 1]; }
    static DamagePlane& Card() { return NewestMonster().objD->Get<DamagePlane>(); }
    static int Population() { return ConfigController::GetTarZonePopulationByTarkingdomId(1); }
    /// Without waiting for the weekly step.
    static Object& StartWeek(int kills, int week, int firstWeekKills) {
        Object& bar = MonstereakController::instance->histogram->Clone(*NewestMonster().histoP);
        bar.Get<HistogramRect>().Init(kills, week, firstWeekKills, *NewestMonster().objD);
        return bar;
    }
    // The half second gives the encounter window time to open.
    void Meet() {
        NewestMonster().GetEncounter();
        driver->Step(0.5);
    }
};

TEST_F(IncursionTest, TheFirstWeekKillsForEighteenTicksAndWearsAtEvery) {
    SaveMonsterInField(*this);
    StartInWorkshop();
    // Two bars run side by side, one of them without kills, yet the hit points fall by the 19
    // ticks of a single bar. The kills stop a tick earlier: 18 ticks of 5 take 90 from 4000. The
    // bar with the full first week's kills grows to 150 and the idle one stays at 15.
    const Handle<Object> idleBar = StartWeek(0, 1, 0);
    const Handle<Object> bar = StartWeek(110, 1, 110);
    driver->Step(19.2);
    EXPECT_EQ(Population(), 4000 - 18 * 5);
    EXPECT_NEAR(NewestMonster().fhp, 50 - 19, 0.01);
    EXPECT_EQ(bar->Size().y, 150);
    EXPECT_EQ(idleBar->Size().y, 15);
}

TEST_F(IncursionTest, DivisorsOfZeroAndAbsentSkillsAreHarmless) {
    SaveMonsterInField(*this);
    StartInWorkshop();
    // First-week kills of 0 would divide by zero, so the bar must stay near its lowest height.
    const Handle<Object> bar = StartWeek(100, 2, 0);
    driver->Step(5);
    EXPECT_LT(bar->Size().y, 17);

    // With no maximum the share of hit points can't be worked out either, and the slider has to
    // rest at 0.
    NewestMonster().fmhp = 0;
    Card().HpChangeTween(0, 5, true);
    driver->Step(1.5);
    EXPECT_EQ(Card().Find<Slider>("objAttributes/Slider").Value(), 0);
}

TEST_F(IncursionTest, LordSkillsSpareHitPoints) {
    SaveMonsterInField(*this);
    StartInWorkshop();
    const struct {
        LordSkill skill;
        int week;
        // A plain tick takes one hit point. Majesty spares it in the first week. NaturalSelection
        // turns 10 into 15 in the third week, but it does nothing at 50 or in the fourth week,
        // where the wear is the usual one.
        float before;
        float after;
    } kTicks[] = {{LordSkill::Majesty, 1, 50, 50},
                  {LordSkill::NaturalSelection, 3, 50, 49},
                  {LordSkill::NaturalSelection, 3, 10, 15},
                  {LordSkill::NaturalSelection, 4, 10, 9}};
    for (const auto& tick : kTicks) {
        NewestMonster().skill_A.emplace().skillTableId = static_cast<int>(tick.skill);
        NewestMonster().fhp = tick.before;
        EXPECT_TRUE(Card().ArributesUpdate(0, tick.week));
        EXPECT_NEAR(NewestMonster().fhp, tick.after, 0.01) << tick.week;
    }
}

TEST_F(IncursionTest, MajestyDodgesOneTickInTenFromTheSecondWeek) {
    SaveMonsterInField(*this);
    StartInWorkshop();
    NewestMonster().skill_A.emplace().skillTableId = static_cast<int>(LordSkill::Majesty);
    int dodged = 0;
    for (int tick = 0; tick < 500; ++tick) {
        // Refilled before the tick, so that a value of exactly 50 afterwards means a dodge.
        NewestMonster().fhp = 50;
        Card().ArributesUpdate(0, 2);
        dodged += NewestMonster().fhp == 50;
    }
    // One in ten of 500 is 50, with a standard deviation of about 6.7, so a margin of 25 makes a
    // failure by chance very unlikely.
    EXPECT_NEAR(dodged, 50, 25);
}

TEST_F(IncursionTest, AReviveIsOfferedOnceAndStruckOut) {
    // With 2 hit points the monster runs out soon after the start, which brings the offer up
    // without a long play.
    SaveMonsterInField(*this).update({{"curHp", 2}, {"skillLevel_B", 5}, {"skillTableId_B", 6}});
    StartInWorkshop();
    ASSERT_TRUE(WaitFor(WindowType::MskillTip, 30));
    TapWhenReady("MskillTip/Buttons/btnConfirm");
    driver->Step(1);
    EXPECT_GT(NewestMonster().fhp, 45);
    EXPECT_TRUE(driver->IsShowing("SkillB/Line"));
    EXPECT_FALSE(IsOpen(WindowType::MskillTip));
}

TEST_F(IncursionTest, AHeldSkillIsDescribedNoLongerThanItsCardLasts) {
    SaveMonsterInField(*this).update({{"skillLevel_B", 2}, {"skillTableId_B", 4}});
    StartInWorkshop();
    // Pressed and not released, so the description would stay up by itself. The card's end has to
    // close it, as no release will come. ArributesUpdate returns false once the hit points are
    // gone.
    Card().Find<TouchArea>("objAttributes/SkillB").OnPress({});
    EXPECT_THAT(driver->TextOf("SkillInfoPanel"), HasSubstr("逆位技能"));
    NewestMonster().fhp = 0;
    EXPECT_FALSE(Card().ArributesUpdate(0, 1));
    EXPECT_FALSE(driver->IsShowing("SkillInfoPanel"));
}

TEST_F(IncursionTest, ADuelPaysOrWoundsAsItsNarrationSays) {
    SaveMonsterInField(*this);
    StartInWorkshop();
    std::set<std::string> outcomes;
    // The outcome is drawn, so duels go on until a win, a loss and a draw have been seen, for at
    // most 30 rounds.
    for (int round = 0; round < 30 && outcomes.size() < 3; ++round) {
        // Puts the zone's defence back to 50. Without it the 10 that a win takes off or a loss
        // adds would pile up over the rounds.
        TarkingdomController::Reset();
        NewestMonster().fhp = 50;
        // Read before the encounter, so that the difference is what this duel alone has paid.
        const int prestige = GameController::curPrestige;
        Meet();
        driver->Tap("btnJd");
        EXPECT_FALSE(driver->CanTap("btnEsp")) << "a move locks the escape";
        driver->Tap("btnSt");
        driver->Step(0.6);
        const std::string story = driver->TextOf("titleTip");
        EXPECT_THAT(story, HasSubstr("熊抱锁喉")) << "the later move counts";
        EXPECT_EQ(driver->IsShowing("Verdicts/Won"), Contains(story, "轻松击败"));
        driver->Tap("resTipPanel/btnConfirm");
        const int gained = GameController::curPrestige - prestige;
        const int defence = TarkingdomController::ZoneInfo("麦穗村").defineValue;
        // A tip holds the clock while the wound is shown.
        Ui().ShowTips("");
        driver->Step(1.5);
        Ui().CloseWindow(WindowType::TipsWindow);
        const float hp = NewestMonster().fhp;

        // Of 50 hit points a loss takes 10 to 25 and a draw 5 to 7.5, while a win takes none.
        // Prestige rises by 25 to 35 for a win, by 5 for a draw and not at all for a loss.
        if (Contains(story, "轻松击败")) {
            outcomes.insert("win");
            EXPECT_TRUE(gained >= 25 && gained <= 35 && hp == 50 && defence == 40);
        } else if (Contains(story, "身负重伤")) {
            outcomes.insert("loss");
            EXPECT_TRUE(gained == 0 && hp >= 25 && hp <= 40 && defence == 60);
        } else {
            outcomes.insert("draw");
            EXPECT_TRUE(gained == 5 && hp >= 42.5 && hp <= 45 && defence == 50);
        }
    }
    EXPECT_EQ(outcomes.size(), 3u);
}

TEST_F(IncursionTest, AWoundCountsAtOnceAndTheTicksWhileItsBarMovesWearOnFromIt) {
    SaveMonsterInField(*this);
    StartInWorkshop();
    StartWeek(100, 1, 100);
    std::optional<float> wounded;
    // A win does not wound, so duels are repeated until one does.
    for (int round = 0; round < 20 && !wounded; ++round) {
        NewestMonster().fhp = 50;
        Meet();
        driver->Tap("btnSt");
        driver->Step(0.6);
        driver->Tap("resTipPanel/btnConfirm");
        // Read with no step after the confirm: the wound must be in the hit points, and in the
        // saved table, before the bar starts to move.
        if (NewestMonster().fhp < 50) wounded = NewestMonster().fhp;
    }
    ASSERT_TRUE(wounded) << "no draw or loss in 20 duels";
    EXPECT_FLOAT_EQ(driver->Table("PlayerMonsterConfig.json").back()["curHp"].get<float>(), *wounded);

    const int population = Population();
    driver->Step(1.2);
    EXPECT_LT(Population(), population) << "the ticks kill while the bar moves";
    // By now a tick has worn off at least one point, and 1.3 seconds later at least two. If the
    // bar wrote its target back on arriving, these would be lost.
    EXPECT_LE(NewestMonster().fhp, *wounded - 1 + 0.01f);
    driver->Step(1.3);
    EXPECT_LE(NewestMonster().fhp, *wounded - 2 + 0.01f) << "the bar's arrival keeps the wear";
    EXPECT_NEAR(Card().Find<Slider>("objAttributes/Slider").Value(), NewestMonster().fhp / 50, 0.001);
}

TEST_F(IncursionTest, AFailedEscapeEndsTheIncursion) {
    SaveMonsterInField(*this);
    StartInWorkshop();
    StartWeek(20, 1, 20);
    // A rate of -100 makes the escape certain to fail.
    ConfigController::ConfigMEncounterMgr.ConfigList.front().esprate = -100;
    Meet();
    driver->Tap("btnEsp");
    EXPECT_FALSE(IsOpen(WindowType::EncounterWindow));
    EXPECT_THAT(driver->TextOf("UIRoot/TipsWindow"), HasSubstr("斩杀"));
    TapWhenReady("TipsWindow/Buttons/btnConfirm");
    EXPECT_TRUE(WaitFor(WindowType::IncursionDoneWindow, 4));
}

TEST_F(IncursionTest, AnEventActsOnceAndOnlyWhenConfirmed) {
    StartInWorkshop();
    int applied = 0;
    Ui().ShowEventTips({}, [&](const RandomEventInfo&, Handle<Monstereak>) { ++applied; }, {});
    driver->Step(1);
    EXPECT_EQ(applied, 0);
    TapWhenReady("Tip/Image/btnConfirm");
    // Opens the same window again without an action. Confirming it must not run the earlier one a
    // second time.
    Open(WindowType::EventTip);
    TapWhenReady("Tip/Image/btnConfirm");
    EXPECT_EQ(applied, 1);
}

TEST_F(IncursionTest, MonstersThatDieTogetherEachGetTheirOwnResult) {
    // The zone's last secret is certain at the first result, which leaves none for the second.
    Zone(1).update({{"population", 1500}, {"defMraceUnlocks", {true}}});
    Zone(2)["isUnlocked"] = true;
    Zone(1)["bragFlag"] = true;
    for (const char* name : {"大毛", "二毛"}) SaveMonsterInField(*this, name)["curHp"] = 3;
    StartInWorkshop();

    for (const std::string name : {"大毛", "二毛"}) {
        // Read anew for each monster, so that the window has to show what this death alone paid
        // and not the sum of both.
        const int coin = GameController::curCoin;
        ASSERT_TRUE(PlayUntilOpen(*this, WindowType::IncursionDoneWindow));
        EXPECT_EQ(driver->TextOf("normalPanel/monsName"), name);
        EXPECT_EQ(driver->TextOf("textReCoin"), std::to_string(GameController::curCoin - coin));
        EXPECT_EQ(driver->IsShowing("zoneInfoTip"), name == "大毛");
        driver->Tap("IncursionDoneWindow/btnConfirm");
    }
}

TEST_F(IncursionTest, AWinWithATenthOfTheZoneIsLuckAndAZoneNearItsEndKeepsItsSecrets) {
    SaveMonsterInField(*this);
    StartInWorkshop();
    Monstereak& monster = NewestMonster();
    Open(WindowType::IncursionDoneWindow);
    // Sets the population to match the kills and then fills in the open window, so that a result
    // can be shown repeatedly without playing an incursion.
    const auto showResult = [&](int kills, int progress) {
        monster.curTotalBlood = kills;
        ConfigController::SetTarZonePopulationAndProcess(monster.tar, 4000 - kills, progress);
        FindScreen<IncursionResultScreen>()->InitInfo(monster);
    };
    std::set<std::string> luckyWins;
    for (const auto& row : Rows("MonsDeathAndWinConfig.json")) {
        // The rows hold "_name" where the window shows the monster's name, so it is put in before
        // the texts are compared.
        if (row["isLuckyWin"]) luckyWins.insert(ReplaceAll(row["howWin"].get<std::string>(), "_name", monster.name));
    }

    const struct {
        int kills;
        bool isLucky;
    } kWins[] = {{400, true}, {401, false}};
    // 400 is exactly a tenth of 4000 and still counts as luck; 401 does not. The result is shown
    // ten times over, as the reason shown can differ from one to the next.
    for (const auto& win : kWins) {
        for (int result = 0; result < 10; ++result) {
            showResult(win.kills, 100);
            EXPECT_EQ(luckyWins.contains(driver->TextOf("successPanel/deadReason")), win.isLucky) << win.kills;
        }
    }

    // Counted, ten results at 99 % would force a secret out at the eighth.
    for (int result = 0; result < 10; ++result) {
        showResult(100, 99);
        EXPECT_FALSE(driver->IsShowing("Zone/zoneInfoTip"));
    }
    showResult(100, 60);
    EXPECT_TRUE(driver->IsShowing("Zone/zoneInfoTip")) << "from 60 % a secret is certain";
}

TEST_F(IncursionTest, TheFallOfTheLastZoneOffersANewCycle) {
    // Seven inhabitants are left, so the damage shown is 7, and the monster's first kills bring
    // the zone down.
    Zone(13).update({{"population", 7}, {"isUnlocked", true}});
    SaveMonsterInField(*this)["tar"] = Zone(13)["NickName"];
    StartInWorkshop();
    ASSERT_TRUE(PlayUntilOpen(*this, WindowType::IncursionDoneWindow));
    EXPECT_EQ(driver->TextOf("textDamage"), "7");
    EXPECT_EQ(driver->TextOf("textRePrestige"), "500");

    // The new cycle is offered in a tip after the result has been closed, and the state changes
    // once that tip is confirmed.
    TapWhenReady("IncursionDoneWindow/btnConfirm");
    TapWhenReady("TipsWindow/Buttons/btnConfirm");
    EXPECT_EQ(Tutorial::State(), GuidState::NewGamePlus);
}

}  // namespace
}  // namespace fc
