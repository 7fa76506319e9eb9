/*
 * Builds the account of a game from successive looks at it. Observe books the change of the
 * balance since the last look as income of the current year, and NotePayment adjusts the
 * remembered balance so that spending does not lower that income. The first Observe must come
 * before any payment, since payments are ignored until a year exists. Shares, lulls and the
 * printed texts are worked out from these totals on request.
 */
#include "bot/chronicle.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

namespace fc::bot {
namespace {

constexpr double kWeeksPerYear = GameDate::kMonthsPerYear * GameDate::kWeeksPerMonth;
constexpr Expense kExpenses[] = {Expense::Plans, Expense::Wages, Expense::Deposits, Expense::Levels,
                                 Expense::Materials};

auto RacesKnown(const Situation& now) { return std::ranges::count(now.races, true, &Race::isKnown); }
Coin Thousands(Coin coin) { return coin / 1000; }

std::string Roster(const Situation& now) {
    std::string roster;
    for (const Employee& employee : now.staff) roster += fmt::format(" {}*{}", employee.stars, employee.level);
    return roster;
}

double StaffPower(const Situation& now) {
    double power = 0;
    for (const Employee& employee : now.staff) power += PowerOf(employee.abilities);
    return power;
}

}  // namespace

Coin Chronicle::Year::Spent() const {
    Coin spent = 0;
    for (const auto& [expense, amount] : spending) spent += amount;
    return spent;
}

void Chronicle::Observe(const Situation& now) {
    // The first look is its own baseline, so it brings no income.
    if (years.empty()) {
        firstWeek = weekOfNovelty = now.Week();
        last = now;
    }
    // Comes before the novelty check, so that a lull ending with this look counts in full.
    longestLull = std::max(longestLull, now.Week() - weekOfNovelty);
    const int starsBefore = mostStars;
    for (const Employee& employee : now.staff) mostStars = std::max(mostStars, employee.stars);
    // Stars are held against the most ever seen, so replacing someone who left with an equal is no
    // novelty.
    if (now.ZonesConquered() > last.ZonesConquered() || RacesKnown(now) > RacesKnown(last) || now.totem > last.totem ||
        mostStars > starsBefore) {
        weekOfNovelty = now.Week();
    }

    // With 1000 at the last look, 300 paid since and 900 now, the remembered balance is 700 and
    // the income 200.
    const Coin change = now.coin - last.coin;
    // Years and ThisYear both read the date from here, so it must be replaced before they are
    // called.
    last = now;
    // Adds the present time once for each new zone: going from 2 zones to 4 after 1.5 years
    // appends 1.5 twice.
    zoneFalls.resize(now.ZonesConquered(), Years());
    ThisYear().income += change;
    ThisYear().end = now;
}

void Chronicle::NotePayment(Expense expense, Coin amount) {
    if (years.empty()) return;
    ThisYear().spending[expense] += amount;
    // Income is the change of the balance with the payments put back.
    last.coin -= amount;
}

void Chronicle::NotePurchase(const Material& material) {
    NotePayment(Expense::Materials, material.price);
    // Dividing by the totem makes prices comparable: 200 at totem 2 and 300 at totem 3 are both
    // tier 100. A totem of 0 is taken as 1.
    storeTiers.insert(material.price / std::max(last.totem, 1));
}

void Chronicle::NoteMaking(bool wasShortOfCoin) {
    ++ThisYear().makings;
    ThisYear().makingsShortOfCoin += wasShortOfCoin;
}

double Chronicle::Years() const { return static_cast<double>(last.Week() - firstWeek) / kWeeksPerYear; }
double Chronicle::LongestLull() const { return static_cast<double>(longestLull) / kWeeksPerYear; }

Chronicle::Year Chronicle::LastThird() const {
    Year sum;
    // The number dropped is rounded down: of 10 years 6 go and 4 are summed.
    for (const auto& [number, year] : years | std::views::drop(years.size() * 2 / 3)) {
        sum.income += year.income;
        for (const auto& [expense, amount] : year.spending) sum.spending[expense] += amount;
        sum.makings += year.makings;
        sum.makingsShortOfCoin += year.makingsShortOfCoin;
    }
    return sum;
}

double Chronicle::LateShareSpent() const {
    const Year late = LastThird();
    // Without income the divisor is 1, which avoids dividing by zero.
    return static_cast<double>(late.Spent()) / static_cast<double>(std::max<Coin>(late.income, 1));
}

std::string Chronicle::Table() const {
    std::string table =
        "year zones totem races made prestige |  income   plans   wages deposit  levels   store    coin | power "
        "staff\n";
    // Each year is copied, because looking up an expense that never occurred inserts a 0 into its
    // map, which this const method could not do to the original.
    for (auto [number, year] : years) {
        const Situation& end = year.end;
        table += fmt::format("{:4} {:5} {:5} {:5} {:4} {:8} | {:7}", number, end.ZonesConquered(), end.totem,
                             RacesKnown(end), year.makings, end.prestige, Thousands(year.income));
        for (const Expense expense : kExpenses) table += fmt::format(" {:7}", Thousands(year.spending[expense]));
        table += fmt::format(" {:7} | {:5.0f}{}\n", Thousands(end.coin), StaffPower(end), Roster(end));
    }
    table += "zones fell after";
    for (const double fall : zoneFalls) table += fmt::format(" {:.2f}", fall);
    return table + " years\n";
}

std::string Chronicle::Summary() const {
    const Year late = LastThird();
    // With no makings in the last third, the share short of coin comes out as 0.
    return fmt::format(
        "{:4.1f} years, {:2} zones, longest lull {:.1f}, totem {}, {} races of {} offered, {} store tiers; "
        "last third: {:3.0f}% spent, {:3}% short",
        Years(), last.ZonesConquered(), LongestLull(), last.totem, RacesKnown(last),
        RacesKnown(last) + std::ranges::count(last.races, true, &Race::isOpen), storeTiers.size(),
        LateShareSpent() * 100, late.makingsShortOfCoin * 100 / std::max(late.makings, 1));
}

}  // namespace fc::bot
