/*
 * Plays the making of a monster from the plan to the result of its battle, and checks prices,
 * refusals, events, scores, awards and the clock. Most tests tap through the real windows and
 * reach into the managers only to fix what would otherwise vary, such as coins, tables, events or
 * a monster's numbers. A making costs 800 coins and a finished battle pays 3100, which the coin
 * checks build on. The managers are shared with the running game, so a change to a table or list
 * takes effect at once and has to come before the step that reads it.
 */
#include "prototype/core/data_manager.h"
#include "prototype/game/croot_crl.h"
#include "prototype/game/game_event_manager.h"
#include "prototype/game/human_zone_manager.h"
#include "prototype/game/time_ctrl.h"
#include "prototype/game/year_reword.h"
#include "prototype/prototype_test.h"
#include "prototype/windows/making/bottom_window.h"
#include "prototype/windows/making/give_make_window.h"
#include "prototype/windows/making/result_windows.h"

namespace fc::prototype {
namespace {

using testing::ElementsAre;

class PrototypeMaking : public PrototypeTest {
protected:
    void SetUp() override { StartInWorkshop(); }

    // The tip is closed again at the end, so that the next tap finds the windows as they were
    // before the refusal.
    void ExpectRefusal(std::string_view button, std::string_view reason) {
        driver->Tap(button);
        EXPECT_EQ(TextOf("CommTip/Text"), reason);
        driver->Tap("CommTip/btnConfirm");
    }

    /// Makes a monster, and sends it off with these numbers in place of its own.
    void SendMonster(int zone, int atk, int spd, int iq, const std::string& skill = "") {
        MakeMonster(zone);
        // In the list iq stands before spd, the reverse of this function's parameters.
        MonsterAttributes monster{"龙类", "小型", "皮实", {10, atk, 0, iq, spd, 0}, "", 1};
        // The hub delivers before this call returns, so the new numbers are in place when the
        // skill is set and the battle begins.
        NotifacitionCenter::GetInstance().PostNotification(
            {.type = NotifyType::FATTRIBUTES_UI, .param = monster.ToList()});
        Staff().Staff().back()->skillname1 = skill;
        // With a whole first week, the battle's numbers are always the same.
        const int week = TimeCtrl::Instance().weekNum;
        // Stepping stops as soon as the week changes, so the fight starts at the beginning of a
        // week, whatever time the making took.
        driver->StepUntil([week] { return TimeCtrl::Instance().weekNum != week; }, TimeCtrl::kElapseSec);
        FightToResult();
    }

    static HumanZoneManager& Zones() { return HumanZoneManager::Instance(); }
};

TEST_F(PrototypeMaking, StartsOnlyWhenItIsPaidFor) {
    Plan(0);
    // One coin short of the price of 800.
    Wallet().coin = 799;
    ExpectRefusal("HatchWindow/btnConfirm", "金币不足无法制造！");
    EXPECT_EQ(TextOf("textDo"), "无生产");

    // With the prices gone the plan is refused although the coins suffice, and the refusal must
    // not take them. The old table is kept so that it can be put back.
    const auto prices = std::exchange(DataManager::Instance().monsterMap, {});
    Wallet().coin = 800;
    ExpectRefusal("HatchWindow/btnConfirm", "必要属性不能为空！");
    EXPECT_EQ(Wallet().coin, 800);

    DataManager::Instance().monsterMap = prices;
    Tap({"HatchWindow/btnConfirm"});
    EXPECT_EQ(TextOf("textDo"), "有生产");
    EXPECT_EQ(Wallet().coin, 0);
    ExpectRefusal("btnCreate", "目前正在制造！");
}

TEST_F(PrototypeMaking, AFinishedMonsterCanBeNeitherSweptAwayNorOvertaken) {
    // A population this large keeps the battle going while the buttons below are tried.
    Zones().CreateHumanZoneEx({.zoneid = ZoneID::SairenBarony, .population = 1'000'000'000});
    StartMaking(0);
    ASSERT_TRUE(PlayUntil("btnNext", kLongestMaking));
    ExpectRefusal("btnCreate", "目前正在制造！");

    // None of these windows may push the finished monster aside: its naming window must still come
    // up within the 2.1 seconds.
    Tap({"btnNext", "btnSorcerers", "btnCreate", "btnMenu"});
    driver->Step(2.1);
    Tap({"CreationDoneWindow/btnConfirm"});

    // Picking a zone during the battle brings the making window back.
    Tap({"btnZone_1", "ZoneInfo/btnConfirm"});
    ExpectRefusal("HatchWindow/btnConfirm", "目前正在制造！");
    // 10000 less one price of 800: the refused second making cost nothing.
    EXPECT_EQ(Wallet().coin, 9200);
    EXPECT_FALSE(driver->IsShowing("HatchWindow")) << "it would hold the clock, and so the battle";
    EXPECT_TRUE(PlayUntil("Middle/btnConfirm", kLongestBattle));
}

TEST_F(PrototypeMaking, CandlesAreLitByQuartersAndRisenNumbersGoAway) {
    StartMaking(0);
    // An event would halt the work and upset the waits below, so none is left to be drawn.
    GameEventManager::Instance().gameEventMap.clear();
    std::vector<std::string> litAt;
    for (int candle = 1; candle <= 4; ++candle) {
        // The wait ends when the candle shows, so the percentage is read at the moment of
        // lighting. Each candle has up to 40 seconds.
        ASSERT_TRUE(driver->StepUntil([&] { return driver->IsShowing(fmt::format("candy{}/fire", candle)); }, 40));
        litAt.push_back(TextOf("textPer"));
    }
    EXPECT_THAT(litAt, ElementsAre("25%", "50%", "75%", "100%"));

    driver->Step(6.5);
    EXPECT_FALSE(driver->IsShowing("GiveMakeWindow"));
    // The two steps bracket the opening of the window: it comes between 6.5 and 6.8 seconds after
    // the last candle.
    driver->Step(0.3);
    EXPECT_TRUE(driver->IsShowing("GiveMakeWindow"));
    const Object& figure = Staff().Staff().front()->Self();
    EXPECT_FALSE(figure.TryFind("NoTimeEffectPostion(Clone)"));
    EXPECT_FALSE(figure.TryFind("bigfire(Clone)"));
}

TEST_F(PrototypeMaking, TheJudgesShowNoOldVerdictWhileTheScoreRises) {
    // Both ends are included and count from 0 in makeData; at() throws if the table is too short.
    // Any wording of the range will do.
    const auto verdicts = [](size_t first, size_t last) {
        std::vector<std::string> words;
        for (size_t row = first; row <= last; ++row) words.push_back(DataManager::Instance().makeData.at(row).words);
        return testing::AnyOfArray(words);
    };
    Window& judges = *Windows().OpenWindow(WindowID::GiveMakeWindow);
    driver->Step(0.5);
    EXPECT_THAT(TextOf("TotalMake"), verdicts(1, 5)) << "a score of 0";

    judges.Close();
    TextNumScroll::Instance()->attributes = {300, 300, 300, 300, 300, 0};
    Windows().OpenWindow(WindowID::GiveMakeWindow);
    // No time has passed since the opening, so a verdict left over from the score of 0 would still
    // be seen here.
    EXPECT_EQ(TextOf("TotalMake"), "评委们正在交头接耳……");
    driver->Step(20);
    EXPECT_THAT(TextOf("TotalMake"), verdicts(26, 35)) << "a score of 96 to 272";
}

TEST_F(PrototypeMaking, AnEventHaltsTheWorkAndItsConfirmResumesOnlyARunningMaking) {
    StartMaking(0);
    // This is the only event, and with a probability of 100 it is sure to be drawn.
    GameEventManager::Instance().gameEventMap = {{1, {.name = "喜事", .probability = 100, .effect = "8"}}};
    ASSERT_TRUE(PlayUntil("EventBar/Button", kLongestMaking));
    driver->Step(20);
    // After 20 seconds of waiting the work still stands at half, so the event holds it until the
    // button is tapped.
    EXPECT_EQ(TextOf("textPer"), "50%");
    EXPECT_EQ(GameEventManager::Instance().GetCurEventName(), "喜事");
    Tap({"EventBar/Button"});
    ASSERT_TRUE(PlayUntil("btnNext", kLongestMaking));

    AttributeValues totals{};
    // The bar is now shown for a making that is already complete. If its button started the work
    // again, the attributes would change in the next 20 seconds.
    CRootCrl::Instance()->ShowEventBar(totals);
    Tap({"EventBar/Button"});
    const std::string attributes = TextOf("objCreate");
    driver->Step(20);
    EXPECT_EQ(TextOf("objCreate"), attributes);
}

TEST_F(PrototypeMaking, TheResultTellsOfEachBattleAfresh) {
    SendMonster(0, 5, 6, 7);
    EXPECT_EQ(TextOf("Failure/Time/Number"), "5周");
    // The sum comes to 108 + 24 + 8 + 12 + 1 = 153, spread over the 5 weeks.
    EXPECT_EQ(TextOf("Failure/Damage/Number"), std::to_string(6 * 18 + 3 * 8 + 2 * 4 + 6 * 2 + 1));
    // The value is the index of the last open zone: at 1, btnZone_1 is open and btnZone_2 locked.
    // A lost battle leaves it there.
    EXPECT_EQ(Zones().unlockedNum, 1);
    Tap({"Middle/btnConfirm"});

    SendMonster(0, 2'000'000, 2'000'000, 2'000'000);
    EXPECT_FALSE(driver->IsShowing("Failure"));
    EXPECT_EQ(TextOf("Success/Time/Number"), "1周");
    EXPECT_EQ(Zones().unlockedNum, 2);
    EXPECT_EQ(MonsterManager::Instance().monsterForReword.at("你").atk, 2'000'000);
    // Both rounds bring 3100 for a price of 800, the lost one too, which makes 14600.
    EXPECT_EQ(Wallet().coin, 10000 + 2 * (3100 - 800));
}

TEST_F(PrototypeMaking, RebirthGivesOneMoreLife) {
    SendMonster(0, 5, 6, 7, "重生");
    // The same numbers without the skill are beaten in 5 weeks; the second life lengthens the
    // battle but does not win it.
    EXPECT_GT(BottomWindow::Instance()->Battle().GetHistogramCount(), 8);
    EXPECT_TRUE(driver->IsShowing("Failure"));
}

TEST_F(PrototypeMaking, AMonsterWithoutWitsDestroysNothing) {
    // With a population of 1 even the smallest damage would show. Negative attack and wits must
    // count as none and not give people back.
    Zones().CreateHumanZoneEx({.zoneid = ZoneID::SairenBarony, .population = 1});
    SendMonster(0, -5, 6, -7);
    EXPECT_EQ(TextOf("Failure/Damage/Number"), "0");

    // A share of no population would be a division by zero, so the window has to answer 0%.
    Zones().humanZoneList.front()->population = 0;
    driver->Find("BattleDoneWindow").Get<BattleDoneWindow>().GetDamagePercent();
    EXPECT_EQ(TextOf("Target/Number"), "0%");
}

TEST_F(PrototypeMaking, BattlesEndAlsoPastTheLastZoneAndWithNoZone) {
    auto& rows = DataManager::Instance().humanZoneData;
    // Both remaining zones are open from the start, so the win finds no third one to open and the
    // list stays at two.
    rows.resize(2);
    SendMonster(0, 100, 100, 100);
    EXPECT_TRUE(driver->IsShowing("Success"));
    EXPECT_EQ(Zones().humanZoneList.size(), 2u);
    Tap({"Middle/btnConfirm"});

    // No zone goes by this name, so the battle has no opponent; it must still end, as a failure.
    rows[0].name = "乌有乡";
    SendMonster(0, 100, 100, 100);
    EXPECT_TRUE(driver->IsShowing("Failure"));
}

TEST_F(PrototypeMaking, NeitherTheMenuNorThePlanNorItsPicksCoverTheHudButtons) {
    // None of these has a close button: the HUD's button that opened it is the way out.
    const auto expectHudInReach = [this](std::string_view window) {
        ASSERT_TRUE(driver->IsShowing(window));
        for (const char* button : {"btnMenu", "btnCreate", "btnSorcerers"}) {
            EXPECT_TRUE(driver->CanTap(button)) << button << " under " << window;
        }
    };
    Tap({"btnMenu"});
    expectHudInReach("MenuWindow");
    Tap({"btnMenu", "btnCreate"});
    expectHudInReach("HatchWindow");

    // Each row has the button, the window it opens and a choice there. Tapping the choice brings
    // the plan back, which puts the next row's button in reach.
    const std::tuple<const char*, const char*, const char*> picks[] = {
        {"btnMonsterSize", "SubWindowSize", "btnSmall"},
        {"btnMonsterKinds", "SubWindowKinds", "btnBeast"},
        {"btnMonsterSp", "SubWindowSp", "btnHAtk"},
        {"btnMonsterSkill", "SubWindowSkill", "btnHurtSkill"}};
    for (const auto& [button, window, option] : picks) {
        Tap({button});
        expectHudInReach(window);
        Tap({option});
    }
    expectHudInReach("HatchWindow");
}

TEST_F(PrototypeMaking, ALockedZoneAnswersWithATip) {
    // The button opens and closes the plan by turns, so three taps leave it open for the way to
    // the map.
    Tap({"btnCreate", "btnCreate", "btnCreate", "btnAttackTarget", "btnZone_2"});
    EXPECT_TRUE(driver->IsShowing("MapTip"));
    EXPECT_TRUE(driver->IsShowing("btnZone_2/Plate/Lock"));
    EXPECT_FALSE(driver->IsShowing("btnZone_1/Plate/Lock"));
    EXPECT_FALSE(driver->IsShowing("ZoneInfo"));
    driver->Step(2.1);
    EXPECT_FALSE(driver->IsShowing("MapTip"));
}

TEST_F(PrototypeMaking, WindowsStopTheClockAndAnyCloseStartsIt) {
    const TimeCtrl& clock = TimeCtrl::Instance();
    // The flag says whether the clock runs after the tap. The menu alone lets it run, while the
    // other windows hold it until the last close.
    const std::pair<const char*, bool> taps[] = {
        {"btnMenu", true},       {"btnStore", false},    {"item_1/btnBuy", false},          {"btnSure", false},
        {"btnSorcerers", false}, {"btnRecruit1", false}, {"PreHireWindow/btnClose", false}, {"btnTrain", false},
        {"Top/btnClose", true}};
    for (const auto& [button, runs] : taps) {
        driver->Tap(button);
        EXPECT_EQ(clock.IsElapsing(), runs) << button;
    }
    EXPECT_FALSE(Windows().GetWindow(WindowID::NormalStoreWindow));

    driver->Step(49 * 6 + 0.5);
    EXPECT_EQ(TextOf("textYear") + TextOf("textMonth") + TextOf("textWeak"), "第2年1月第1周");
    // Opening the window stops the clock for a moment, which is enough.
    Tap({"btnTrain", "Top/btnClose"});
    EXPECT_FALSE(PlayUntil("WordsPanel", 100)) << "a stop of the clock cancels the year's award";
}

TEST_F(PrototypeMaking, EachAwardGoesToTheFirstOfTheBest) {
    // The first name has no monster and must be passed over. 乙 and 丙 tie at a charm of 90, and the
    // order of this table decides for 乙.
    DataManager::Instance().playerAndNPCNameTable = {"缺席", "甲", "乙", "丙"};
    MonsterManager::Instance().monsterForReword = {
        {"甲", {.charm = 50, .damage = 2}}, {"乙", {.charm = 90, .damage = 1}}, {"丙", {.charm = 90, .damage = 3}}};
    EXPECT_EQ(YearReword::RewordGreat(RewordType::GreatCharm), "乙");
    EXPECT_EQ(YearReword::RewordGreat(RewordType::Cataclysm), "丙");
}

TEST_F(PrototypeMaking, TheLotteryPicksTheRarestEventThatTheDrawReaches) {
    GameEventManager& events = GameEventManager::Instance();
    int number = 0;
    for (const int chance : {30, 20, 10, 5, 5}) events.gameEventMap[++number] = {.probability = chance};
    std::map<int, int> picks;
    for (int i = 0; i < 2900; ++i) ++picks[events.GetRangeEventIndex()];
    // The counts fit a draw from 1 to 29, where the smallest chance not below it wins: 21 to 29
    // give event 1, 11 to 20 event 2, 6 to 10 event 3 and 1 to 5 event 4. Each number is worth
    // about 100 of the 2900 picks. Event 5 ties with 4 and loses to the earlier one.
    for (const auto& [event, expected] : {std::pair{1, 900}, {2, 1000}, {3, 500}, {4, 500}}) {
        EXPECT_NEAR(picks[event], expected, 90) << event;
    }
    EXPECT_EQ(picks[5], 0);

    AttributeValues totals{4, 30, 10, 1, 1, 1};
    GameEventManager::EventEffect({.property = GameEvent::Property::Bad, .effect = "8"}, totals);
    // The first three values lose 10 and stop at 0, so 4 becomes 0 and not -6. The other three are
    // left alone.
    EXPECT_THAT(totals, ElementsAre(0, 20, 0, 1, 1, 1));
}

}  // namespace
}  // namespace fc::prototype
