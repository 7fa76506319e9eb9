/*
 * Checks coins, ratio points, rolled unlocks, imps and restarts by calling the game controller and
 * reading its static fields. Run gives delayed effects their seconds, while Launch and PressStart
 * show what outlasts a new scene or a new game. Chances are tested by many rolls in a row. The
 * fixture's seed is fixed, so a change in the order of draws can move the counts.
 */
#include "game/ports/screen_state.h"
#include "game/rules_fixture.h"

namespace fc {
namespace {

using namespace testing;
using Wallet = RulesTest;

TEST_F(Wallet, TheNestEggComesOnceASceneToWhoeverStaysBroke) {
    GameController::SetCoin(1000);
    GameController::ReduceCoin(900);
    // Lifts the balance from 100 to 101, which is enough to stop the nest egg. At exactly 100 it
    // does come, as the next test shows.
    GameController::AddCoin(1);
    Run(3);
    EXPECT_EQ(GameController::curCoin, 101);

    GameController::ReduceCoin(1);
    GameController::ReduceCoin(300);
    Run(3);
    // 101 - 1 - 300 is -200, and a single egg of 5000 makes 4800, though both payments left the
    // player broke.
    EXPECT_EQ(GameController::curCoin, 4800);

    GameController::ReduceCoin(4800);
    Run(3);
    // The second fall to 0 brought nothing, as this scene had given its egg. The new scene can
    // give one again.
    Launch();
    EXPECT_EQ(GameController::curCoin, 0);
    // Paying nothing is enough to start the wait.
    GameController::ReduceCoin(0);
    Run(3);
    EXPECT_EQ(GameController::curCoin, 5000);
}

TEST_F(Wallet, TheNestEggWaitsForTwoSecondsOfUnpausedPlay) {
    GameController::SetCoin(300);
    GameController::ReduceCoin(200);
    Ui().isPausing = true;
    Run(5);
    Ui().isPausing = false;
    // The 5 paused seconds do not count, so 1.5 s is still too short. One more second makes 2.5 s
    // and passes the limit.
    Run(1.5f);
    EXPECT_EQ(GameController::curCoin, 100);
    EXPECT_THAT(Ui().tips, IsEmpty());

    Run(1);
    EXPECT_EQ(GameController::curCoin, 5100);
    EXPECT_THAT(Ui().tips, ElementsAre("临破产的你不得不拿出自己仅有的5000块私房钱"));
}

TEST_F(Wallet, RatioPointsStayWithinTheirLimits) {
    GameController::AddRatioPoint(1);
    EXPECT_EQ(GameController::curRatioPoint, 7);

    // 7 + 33 fills the limit of 40, so the next 2 points and all the random rolls give nothing.
    EXPECT_EQ(GameController::GetRatioPoint(33), 33);
    EXPECT_EQ(GameController::GetRatioPoint(2), 0);
    for (int roll = 0; roll < 50; ++roll) EXPECT_EQ(GameController::instance->GetRandomRatioPoint(), 0);

    GameController::ReduceRatioPoint(20);
    int granted = 0;
    for (int roll = 0; roll < 50; ++roll) granted += GameController::instance->GetRandomRatioPoint();
    // There is room for 20 points, yet 50 rolls give one. That makes 7 + 33 - 20 + 1 = 21 below.
    EXPECT_EQ(granted, 1);
    Launch();
    EXPECT_EQ(GameController::curRatioPoint, 21);
    EXPECT_EQ(GameController::curRatioPointLimt, 41);
}

TEST_F(Wallet, GrowingChancesEventuallyOpenEverythingOnce) {
    // Read before the rolls, because what is opened leaves this list. One tip for each opening
    // then shows that none was opened twice.
    const size_t closedPersonalities = ConfigController::GetMspUnAvLockedIdList(MspLevel::None).size();
    for (int roll = 0; roll < 500; ++roll) GameController::instance->GetRandomMsp();
    EXPECT_EQ(Ui().tips.size(), closedPersonalities);

    for (int roll = 0; roll < 500; ++roll) GameController::instance->GetRandomMrace(true);
    for (MraceLevel grade : {MraceLevel::C, MraceLevel::B, MraceLevel::A}) {
        EXPECT_THAT(ConfigController::GetMRaceAvlockedIdList(grade), IsEmpty());
    }

    for (int roll = 0; roll < 100; ++roll) GameController::instance->RandomUnlockDefMracesOrWeakness(Zone(5), 100);
    EXPECT_THAT(ConfigController::GetTarZoneDefVisUnlocks(Zone(5)), Each(true));
    EXPECT_THAT(ConfigController::GetTarZoneWeakVisUnlocks(Zone(5)), Each(true));
}

TEST_F(Wallet, ImpsNeverComeTwoWeeksRunningOrInTheTutorial) {
    // Starting from -2 lets an imp come in week 0, since 0 is above -1. After one in week 5 the
    // next may come in week 7 at the earliest.
    for (int week = 0, last = -2; week < 200; ++week) {
        const int before = Ui().impsShown;
        GameController::ShowAdsDemon();
        if (Ui().impsShown == before) continue;
        EXPECT_GT(week, last + 1);
        last = week;
    }
    const int shown = Ui().impsShown;
    EXPECT_THAT(shown, AllOf(Gt(25), Lt(70)));

    Tutorial::SetTheGuidState(GuidState::Hatch);
    for (int week = 0; week < 50; ++week) GameController::ShowAdsDemon();
    EXPECT_EQ(Ui().impsShown, shown);
}

TEST_F(Wallet, AStartThatWasLeftBeforeTheFirstMakingIsWiped) {
    // Coins, the zone and the date are all moved from their starting values, so that the wipe can
    // be seen in each.
    GameController::SetCoin(15000);
    ConfigController::SetTarZonePopulationAndProcess(Zone(1), 10, 99);
    PassWeeks(4);
    Tutorial::SetTheGuidState(GuidState::BeforeNamed);
    Launch();
    EXPECT_EQ(GameController::curCoin, 0);
    EXPECT_EQ(TimeController::instance->Date(), GameDate());
    EXPECT_EQ(ConfigController::GetTarZonePopulationByTarkingdomId(1), 4000);
}

TEST_F(Wallet, ARestartKeepsOnlyTheNameAndTheCycle) {
    GameController::playerNickName = "阿尔";
    GameController::count_mrjs = 2;
    GameController::CupsSave();
    GameController::SetCoin(777);
    HireOneMore();
    MonstereakController::SetMostInfo(SendOut());
    Making::Start(Plan(), 0);
    Summoner::getFireRateAdd = 90;

    // Two rounds, because the cycle has to outlast the wipe and go on to 2, where a lost count
    // would give 1 again.
    for (int cycle : {1, 2}) {
        GameController::NewGamePlus();
        PressStart();
        EXPECT_EQ(StoredSettings::GetInt("NGPS"), cycle);
    }
    EXPECT_EQ(Tutorial::State(), GuidState::NewGamePlus);
    EXPECT_EQ(GameController::playerNickName, "阿尔");
    // These held 777, 2 and 90 before the restarts.
    EXPECT_EQ(GameController::curCoin + GameController::count_mrjs + Summoner::getFireRateAdd, 0);
    EXPECT_EQ(SorcererController::summHiredDic.size(), 1u);
    EXPECT_THAT(MonstereakController::monsList, IsEmpty());
    EXPECT_THAT(Gallery::unlockMonsterPic, SizeIs(1)) << "the galleries last until the program ends";
    EXPECT_FALSE(Making::isOnHatch || MonstereakController::mostSumInfo || StoredSettings::HasKey("CanDoClear"));

    GameController::RestartAfterBankruptcy();
    PressStart();
    EXPECT_EQ(Tutorial::State(), GuidState::ComeBack);
    // Bankruptcy drops the cycle as well, while the name stays.
    EXPECT_FALSE(StoredSettings::HasKey("NGPS"));
    Tutorial::SetTheGuidState(GuidState::Accomplished);
    Launch();
    EXPECT_EQ(GameController::playerNickName, "阿尔");
}

}  // namespace
}  // namespace fc
