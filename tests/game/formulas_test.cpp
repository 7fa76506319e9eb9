/*
 * Pins the calendar and the pure number rules for kills, coin and staff to exact results, without
 * a running game. The cases sit at the edges: rounding, lower limits, negative input and values
 * near the int maximum, where plain int arithmetic would overflow.
 */
#include <gmock/gmock.h>

#include "game/rules/amounts.h"
#include "game/rules/calendar.h"
#include "game/rules/incursion_formulas.h"
#include "game/rules/staff_formulas.h"

namespace fc {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int kHuge = std::numeric_limits<int>::max();

/// The months and weeks of one year on which `isDay` holds.
std::vector<std::pair<int, int>> DaysWhere(bool (GameDate::*isDay)() const) {
    std::vector<std::pair<int, int>> days;
    // Starts at the default date and stops at the first date of the next year, so the result is in
    // calendar order and ElementsAre can check the order too.
    for (GameDate date; date.year == GameDate::kFirstYear; date = date.NextWeek()) {
        if ((date.*isDay)()) days.emplace_back(date.month, date.week);
    }
    return days;
}

TEST(Calendar, AYearHasItsFixedDays) {
    EXPECT_EQ(DaysWhere(&GameDate::OpensMonth).size(), 12u);
    EXPECT_THAT(DaysWhere(&GameDate::IsWageWarningDay), ElementsAre(Pair(5, 1), Pair(11, 1)));
    EXPECT_THAT(DaysWhere(&GameDate::IsMidYearPayDay), ElementsAre(Pair(6, 1)));
    EXPECT_THAT(DaysWhere(&GameDate::IsAwardDay), ElementsAre(Pair(12, 1)));
    EXPECT_THAT(DaysWhere(&GameDate::IsYearEndPayDay), ElementsAre(Pair(12, 2)));
    EXPECT_THAT(DaysWhere(&GameDate::HasMysteryStore), ElementsAre(Pair(10, 1), Pair(10, 2), Pair(10, 3)));
    EXPECT_EQ((GameDate{86, 12, 3}.NextWeek()), (GameDate{87, 1, 1}));
    // Month and week are clamped separately, 40 to 12 and -1 to 1, and the year is left alone.
    EXPECT_EQ((GameDate{90, 40, -1}.Clamped()), (GameDate{90, 12, 1}));
}

TEST(Formulas, FirstWeekKills) {
    EXPECT_EQ(UnopposedKills(20, 20, 20), 126);
    EXPECT_EQ(UnopposedKills(1, 1, 3), 2);
    EXPECT_EQ(UnopposedKills(-5, 10, 10), 2);
    // 92680 is 2 * 46340, and 46340 is the largest whole number whose square fits an int.
    EXPECT_EQ(UnopposedKills(kHuge, kHuge, kHuge), 92680);

    const struct {
        int defence;
        std::optional<int> cycle;
        const char* race;
        // Ten points of defence take off one whole percent: 95 gives 9, and 91 percent of 1001 is
        // 910. A cycle multiplies that, so 100 in cycle 3 takes 30 percent. With a cycle at least
        // 5 percent get through, hence 50; without one, 1000 stops everything.
        int kills;
    } cases[] = {
        {95, {}, "龙", 910},    {100, 1, "龙", 900}, {100, 3, "龙", 700}, {100, 10, "龙", 50},
        {100, kHuge, "龙", 50}, {1000, {}, "龙", 0}, {1500, {}, "龙", 0}, {0, {}, "兽", 500},
    };
    for (const auto& each : cases) {
        // The race "兽" is also part of "野兽", whose entry comes first and wins: 50 percent off 1001
        // leaves 500, where the entry with 90 would leave 100.
        const TarkingdomInfo zone{.defineValue = each.defence, .defMraces = {"野兽", "兽"}, .defValues = {50, 90}};
        EXPECT_EQ(KillsAfterDefence(1001, zone, each.race, each.cycle), each.kills) << each.defence;
    }
}

TEST(Formulas, LaterWeeksFadeButNotBelowAShareOfTheFirst) {
    EXPECT_EQ(LaterWeekKills(1000, 1000, 500, 0), 750);
    EXPECT_EQ(LaterWeekKills(1000, 1000, 10, 0.125f), 375);
    // The lower limit is a 32nd of the second argument, rounded down: 3200 gives 100, 1000 gives
    // 31 and 31 gives 0.
    EXPECT_EQ(LaterWeekKills(40, 3200, 500, 0), 100);
    EXPECT_EQ(LaterWeekKills(0, 31, 0, 0), 0);
    EXPECT_EQ(LaterWeekKills(1000, 1000, -7, 0), 31);
}

TEST(Formulas, LargeNumbersSaturate) {
    EXPECT_EQ(DestructionProgress(500'000'000, 2'000'000'000), 75);
    // One survivor of 4000 is 99.975 percent destroyed and has to show as 99, since 100 would mean
    // an empty zone.
    EXPECT_EQ(DestructionProgress(1, 4000), 99);
    // 100 * 7.5 = 750, half as much again is 1125, and the flag doubles it to 2250.
    EXPECT_EQ(IncursionCoin(100, 7.5f, 50, true), 2250);
    EXPECT_EQ(IncursionCoin(kHuge, 9, 50, true), kMaxBalance);
    // The ceiling lies 1000 below the int maximum, and a balance already there stays there.
    EXPECT_EQ(AddToBalance(kMaxBalance, 1000), 2147482647);
    EXPECT_EQ(AddToBalance(kHuge - 2000, kHuge), kMaxBalance);
}

TEST(Formulas, StaffNumbers) {
    EXPECT_EQ(TrainLimit(3, 5), 3200);
    EXPECT_EQ(LevelUpLimit(3200), 3999);
    EXPECT_EQ(TrainLimit(6, 1), std::nullopt);
    EXPECT_EQ(TickGain(199), 1);
    EXPECT_EQ(TickGain(250), 2);
    EXPECT_EQ(TickGainOnFire(250, 5), 15);

    // Powers of two give every subset of the bars a different sum, so a bonus that reads the wrong
    // bars shows up.
    const int bars[] = {1, 2, 4, 8, 16, 32};
    std::vector<int> bonuses;
    for (Ability ability : kAbilities) bonuses.push_back(RatioBonus(ability, 101, bars));
    EXPECT_THAT(bonuses, ElementsAre(108, 126, 143, 153));
}

}  // namespace
}  // namespace fc
