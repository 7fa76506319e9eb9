#include "bot/forecast.h"

#include <algorithm>
#include <cmath>

#include "tables/enums.h"

namespace fc::bot {
namespace {

constexpr std::array kComboRates{2.0, 1.5, 1.2, 0.8, 0.5};

/// What the staff's work adds to an attribute for each point of their abilities.
constexpr double kPointsPerPower = 0.1;
/// What a leader throws for each point of an ability, and the ability past which the throws grow no more.
constexpr double kThrowPerAbility = 0.2;
constexpr double kBestThrowingAbility = 400;

/// Kills in a life, for the root of attack x intelligence x speed; that product counts up to a ceiling.
constexpr double kKillsPerRoot = 2.4;
constexpr double kHighestProduct = 4.3e9;
constexpr double kCoinPerKill = 8;
constexpr double kFullDefence = 1000;
/// A method that teaches pays through earlier levels, as if it earned this much more for each point.
constexpr double kWorthOfExp = 0.012;

/// The attributes that kill, by their place among a race's gifts, with the effect that raises each.
constexpr std::pair<size_t, EffectTar> kKillingAttributes[] = {
    {1, EffectTar::MonsterAtk}, {3, EffectTar::MonsterInt}, {4, EffectTar::MonsterSpd}};

double ValueOf(const Method& method, EffectTar effect) {
    const auto found = std::ranges::find(method.effects, static_cast<int>(effect), &std::pair<int, double>::first);
    return found == method.effects.end() ? 0 : found->second;
}

double PointsFromStaff(const std::vector<Employee>& staff, double comboRate) {
    double power = 0;
    double bestAbility = 0;
    for (const Employee& employee : staff) {
        power += PowerOf(employee.abilities);
        bestAbility = std::max(bestAbility, std::ranges::max(employee.abilities));
    }
    return power * kPointsPerPower + std::min(bestAbility, kBestThrowingAbility) * kThrowPerAbility * comboRate;
}

double ShareThatGetsThrough(const Zone& zone, const Race& race) {
    double share = 1 - zone.defence / kFullDefence;
    for (const auto& [name, percent] : zone.knownDefences) {
        if (name == race.name) share *= 1 - percent / 100;
    }
    return share;
}

Plan Forecast(const Situation& now, const Race& race, const Subject& personality, const Method& method) {
    const double fromStaff = PointsFromStaff(now.staff, ComboRate(race, personality));
    double product = 1;
    for (const auto& [gift, effect] : kKillingAttributes) {
        const double raise = ValueOf(method, effect) + ValueOf(method, EffectTar::MonsterAll);
        product *= std::max((race.gifts[gift] + fromStaff) * (1 + raise / 100), 1.0);
    }
    const Zone& zone = *now.Target();
    const double kills =
        kKillsPerRoot * std::sqrt(std::min(product, kHighestProduct)) * ShareThatGetsThrough(zone, race);
    const double sideEffects =
        1 + ValueOf(method, EffectTar::MakingSpeed) / 100 + ValueOf(method, EffectTar::Exp) * kWorthOfExp;
    const double price =
        static_cast<double>(race.planPrice + personality.planPrice) * (1 + method.surchargePercent / 100);
    return {zone.id, race.id, personality.id, method.id, std::llround(price), kills * kCoinPerKill * sideEffects};
}

}  // namespace

double ComboRate(const Race& race, const Subject& personality) {
    for (size_t grade = 0; grade < race.combos.size(); ++grade) {
        if (std::ranges::count(race.combos[grade], personality.name) > 0) return kComboRates[grade];
    }
    return 1;
}

std::vector<Plan> PossiblePlans(const Situation& now) {
    std::vector<Plan> plans;
    if (!now.Target()) return plans;
    for (const Race& race : now.races) {
        for (const Subject& personality : now.personalities) {
            if (!race.isKnown || !personality.isKnown) continue;
            for (const Method& method : now.methods) plans.push_back(Forecast(now, race, personality, method));
        }
    }
    return plans;
}

}  // namespace fc::bot
