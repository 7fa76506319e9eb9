#include "bot/strategy.h"

#include <algorithm>

namespace fc::bot {
namespace {

/// The best first.
constexpr RecruitingPlace kPlaces[] = {
    {"btnAbyssPurgatory", true, 50, 4},
    {"btnChaosLand", false, 1000, 3},
    {"btnStoneCity", false, 500, 2},
    {"btnWildLand", false, 100, 1},
};

constexpr int kWagesInDeposit = 12;
/// From so many months before a pay day, all of the wages are kept in hand.
constexpr int kMonthsOfSaving = 2;
constexpr double kMakingsPerMonth = 1.1;
constexpr double kMostOfEarningsForWages = 0.5;
/// Kills also win zones, so they are worth more than their coin.
constexpr double kWorthOfEarnings = 1.5;
/// An employee gives way only to someone with this much more promise.
constexpr double kWorthReplacing = 1.3;
constexpr int kPrestigeInSight = 250;
/// One material may take this share of the spare coin.
constexpr double kShareForMaterial = 0.4;

/// The place of the item with the highest score among those that pass the test.
template <class T>
std::optional<size_t> BestOf(const std::vector<T>& items, auto passes, auto score) {
    std::optional<size_t> best;
    for (size_t i = 0; i < items.size(); ++i) {
        if (passes(items[i]) && (!best || score(items[i]) > score(items[*best]))) best = i;
    }
    return best;
}

constexpr auto kAny = [](const auto&) { return true; };

double Profit(const Plan& plan) { return plan.earnings * kWorthOfEarnings - static_cast<double>(plan.price); }

}  // namespace

Strategy::Strategy(Style style, Situation situation) : style(style), now(std::move(situation)) {
    const std::vector<Plan> plans = PossiblePlans(now);
    if (!plans.empty()) favourite = std::ranges::max(plans, {}, Profit);
}

// ---- Coin

Coin Strategy::SpareCoin() const {
    if (IsSpendthrift()) return now.coin;
    const int monthsToPayDay = kMonthsPerPayDay - now.date.month % kMonthsPerPayDay;
    // The wages of the twelfth month are paid only in its second week.
    const bool isPayDayNear = monthsToPayDay <= kMonthsOfSaving || now.date.IsAwardDay();
    return now.coin - favourite.price - now.MonthlyWages() * (isPayDayNear ? kMonthsPerPayDay : 1);
}

bool Strategy::CanCarryRaise(Coin monthlyRaise) const {
    const double bearable = favourite.earnings * kMakingsPerMonth * kMostOfEarningsForWages;
    return IsSpendthrift() || static_cast<double>(now.MonthlyWages() + monthlyRaise) <= bearable;
}

bool Strategy::CanAffordLevel(const Employee& employee) const {
    return employee.levelPrice <= SpareCoin() && CanCarryRaise(employee.wage / 2);
}

bool Strategy::IsShortOfCoin() const {
    return std::ranges::any_of(now.staff,
                               [&](const Employee& one) { return one.hasExpForLevel && !CanAffordLevel(one); });
}

bool Strategy::WouldBuy(const Material& material) const {
    if (IsSpendthrift()) return material.price <= now.coin;
    // A level gives more for the coin, so one that is due is saved for.
    Coin savings = 0;
    for (const Employee& one : now.staff) {
        if (one.hasExpForLevel && CanCarryRaise(one.wage / 2)) savings = std::max(savings, one.levelPrice);
    }
    return static_cast<double>(material.price) <= static_cast<double>(SpareCoin() - savings) * kShareForMaterial;
}

// ---- Making

std::optional<Plan> Strategy::ChoosePlan() const {
    if (now.staff.empty()) return std::nullopt;
    const std::vector<Plan> plans = PossiblePlans(now);
    const auto best = BestOf(
        plans, [&](const Plan& plan) { return plan.price <= now.coin; },
        [&](const Plan& plan) { return IsSpendthrift() ? static_cast<double>(plan.price) : Profit(plan); });
    return best ? std::optional(plans[*best]) : std::nullopt;
}

size_t Strategy::ChooseLeader(size_t ability) const {
    return BestOf(now.staff, kAny, [&](const Employee& one) { return one.abilities[ability]; }).value();
}

// ---- Research

std::vector<Research> Strategy::OpenResearch() const {
    std::vector<Research> open;
    const auto add = [&](const Subject& subject) {
        if (subject.isOpen) open.push_back({subject.name, subject.researchPrice});
    };
    std::ranges::for_each(now.races, add);
    std::ranges::for_each(now.personalities, add);
    return open;
}

/// Another seat, any race, and the personalities that suit the race in use better.
std::vector<Research> Strategy::UsefulResearch() const {
    std::vector<Research> useful;
    if (now.nextTotemPrice > 0) useful.push_back({"", now.nextTotemPrice});
    for (const Race& race : now.races) {
        if (race.isOpen) useful.push_back({race.name, race.researchPrice});
    }
    const auto race = std::ranges::find(now.races, favourite.race, &Race::id);
    const auto inUse = std::ranges::find(now.personalities, favourite.personality, &Subject::id);
    if (race == now.races.end() || inUse == now.personalities.end()) return useful;
    for (const Subject& personality : now.personalities) {
        if (personality.isOpen && ComboRate(*race, personality) > ComboRate(*race, *inUse)) {
            useful.push_back({personality.name, personality.researchPrice});
        }
    }
    return useful;
}

std::optional<Research> Strategy::ChooseResearch() const {
    // Prestige goes to filling an empty seat first.
    if (now.FreeSeats() > 0 && !now.isRecruiting) return std::nullopt;
    std::vector<Research> wanted = UsefulResearch();
    if (wanted.empty() && !WantedRecruitment()) wanted = OpenResearch();
    if (wanted.empty()) return std::nullopt;
    const Research cheapest = std::ranges::min(wanted, {}, &Research::price);
    return cheapest.price <= now.prestige ? std::optional(cheapest) : std::nullopt;
}

// ---- Staff

/// The best place whose applicants the purse allows, even if its fee has yet to be saved up.
std::optional<Recruitment> Strategy::WantedRecruitment() const {
    if (now.isRecruiting) return std::nullopt;
    std::optional<size_t> weakest;
    if (now.FreeSeats() <= 0) weakest = BestOf(now.staff, kAny, [](const Employee& one) { return -one.promise; });

    for (const RecruitingPlace& place : kPlaces) {
        // Diamonds do not come back, and an empty seat is not kept for more than a few makings' prestige.
        const int prospect =
            place.takesDiamonds ? now.diamonds : now.prestige + (weakest ? place.cost : kPrestigeInSight);
        if (place.cost > prospect) continue;
        const Employee& expected = now.applicants.at(place.stars - 1);
        const bool isPayable = expected.wage * kWagesInDeposit <= SpareCoin() && CanCarryRaise(expected.wage);
        const bool isLastResort = now.staff.empty() && place.stars == 1;
        if (!isPayable && !isLastResort && !IsSpendthrift()) continue;
        if (!weakest || expected.promise > now.staff[*weakest].promise * kWorthReplacing) {
            return Recruitment{place, weakest};
        }
    }
    return std::nullopt;
}

std::optional<Recruitment> Strategy::ChooseRecruitment() const {
    const std::optional<Recruitment> wanted = WantedRecruitment();
    return wanted && (wanted->place.takesDiamonds || wanted->place.cost <= now.prestige) ? wanted : std::nullopt;
}

std::optional<size_t> Strategy::ChooseApplicant(const std::vector<Applicant>& applicants) const {
    if (now.FreeSeats() <= 0) return std::nullopt;
    const auto isPayable = [&](const Applicant& one) {
        return !one.isHired && (IsSpendthrift() || one.deposit <= SpareCoin());
    };
    const auto best = BestOf(applicants, isPayable, [](const Applicant& one) { return PowerOf(one.abilities); });
    if (best) return best;
    // The search is paid for, so the cheapest is taken if the coin is there at all.
    const auto isPossible = [&](const Applicant& one) {
        return !one.isHired && (now.staff.size() <= 1 || one.deposit <= now.coin);
    };
    return BestOf(applicants, isPossible, [](const Applicant& one) { return -one.deposit; });
}

std::optional<size_t> Strategy::ChooseLevelUp() const {
    return BestOf(
        now.staff, [&](const Employee& one) { return one.hasExpForLevel && CanAffordLevel(one); },
        [](const Employee& one) { return PowerOf(one.abilities) / static_cast<double>(one.levelPrice + 1); });
}

/// Later levels multiply what materials add, so they go to a gifted employee with many levels to come.
size_t Strategy::ChoosePupil() const {
    return BestOf(now.staff, kAny, [](const Employee& one) { return std::pair(one.stars, -one.level); }).value();
}

}  // namespace fc::bot
