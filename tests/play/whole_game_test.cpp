// The bot plays whole games, and takes over from wherever a player may have left off.
#include "bot/bot.h"
#include "support/workshop_test.h"

namespace fc {
namespace {

using bot::Outcome;

// Lets the limits given to PlayWeeks be written in years.
constexpr int kWeeksPerYear = GameDate::kMonthsPerYear * GameDate::kWeeksPerMonth;

using WholeGame = WorkshopTest;

TEST_F(WholeGame, ASensiblePlayerGetsFromTheTitleToTheNewCycle) {
    bot::Bot player(Start());
    // Twenty years is the upper limit; the game must be won before it runs out.
    ASSERT_EQ(player.PlayWeeks(20 * kWeeksPerYear), Outcome::Conquered) << player.DescribeScreen();

    // The chronicle is taken before the bot moves on to the new cycle. Its bounds guard the pace:
    // not won too early, no long stretch without events, and most of the late income spent.
    const bot::Chronicle game = player.Record();
    SCOPED_TRACE(game.Table());
    EXPECT_GE(game.Years(), 8);
    EXPECT_LT(game.LongestLull(), 2);
    EXPECT_GT(game.LateShareSpent(), 0.7);

    ASSERT_TRUE(player.GetCalendarMoving()) << player.DescribeScreen();
    EXPECT_EQ(driver->Setting("NGPS"), 1);
    EXPECT_EQ(bot::Situation::Of(*driver).ZonesConquered(), 0);
}

using Bot = InBothLanguages<WorkshopTest>;
INSTANTIATE_IN_BOTH_LANGUAGES(Bot);

TEST_P(Bot, ASpendthriftGoesBankruptAndCanStartAgain) {
    bot::Bot player(Start(), bot::Style::Spendthrift);
    ASSERT_EQ(player.PlayWeeks(3 * kWeeksPerYear), Outcome::Bankrupt) << player.DescribeScreen();
    // A fresh bot with the default style takes over the same driver. It knows nothing of the game
    // just lost and has to find its way from the screen.
    EXPECT_TRUE(bot::Bot(*driver).GetCalendarMoving());
}

TEST_P(Bot, PlaysOutTheLastZoneOfALateSave) {
    save = {.coin = 2'000'000, .prestige = 3000, .date = {95, 11, 1}, .totemId = 5, .staff = 5};
    for (nlohmann::json& zone : Rows("TarkingdomConfig.json")) {
        zone.update({{"isUnlocked", true}, {"population", 0}, {"unlockedProcess", 100}});
    }
    // Must follow the loop, which has just emptied this zone along with the others. It is left one
    // point short of full progress, with 4000 people to defeat.
    Rows("TarkingdomConfig.json").back().update({{"population", 4000}, {"unlockedProcess", 99}});
    StartInWorkshop();

    bot::Bot player(*driver);
    ASSERT_EQ(player.PlayWeeks(2 * kWeeksPerYear), Outcome::Conquered) << player.DescribeScreen();
    EXPECT_TRUE(player.GetCalendarMoving()) << player.DescribeScreen();
}

TEST_F(WorkshopTest, TheBotGetsOutOfEveryWindow) {
    // Each row is a path of taps from the workshop to a window or a question on top of one. The
    // last tap names the row in a failure.
    const std::vector<std::string_view> kWaysIn[] = {
        {"btnCreate", "zone2"},
        {"btnSumm", "SummInfoPanel(Clone)/btnFire"},
        {"btnSumm", "btnRecruit2", "btnEndlessVoid"},
        {"btnMenu", "btnResearch", "Totem/Item/btnResearch"},
        {"btnMenu", "btnStore", "btnG"},
        {"btnMenu", "btnStore", "btnF"},
        {"btnMenu", "btnRecord", "ToggleArt", "btnSummArt", "SummArt/Scroll/Viewport/Content/Cell1"},
        {"btnMenu", "btnSet", "btnShare"},
        {"btnMenu", "btnSet", "btnExit"},
        {"btnIAPStore"},
    };
    save = {.prestige = 0, .diamond = 0, .totemId = 2, .staff = 2};
    for (const auto& taps : kWaysIn) {
        SCOPED_TRACE(taps.back());
        StartInWorkshop();
        for (const std::string_view path : taps) TapWhenReady(path);
        // Created only after the taps, so the bot has to work out the situation from what is open.
        bot::Bot player(*driver);
        EXPECT_TRUE(player.GetCalendarMoving()) << player.DescribeScreen();
        // Ends this game so that the next pass starts anew in the workshop.
        driver->Quit();
    }
}

}  // namespace
}  // namespace fc
