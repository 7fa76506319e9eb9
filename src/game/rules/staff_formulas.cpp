/*
 * Computes the caps, wages and work output of a summoner from plain numbers, without touching the
 * summoner. The pair tables tie abilities to ratio bars and to attributes by position, so their
 * order is part of the rules.
 */
#include "game/rules/staff_formulas.h"

#include "game/rules/amounts.h"

namespace fc {
namespace {

using enum Ability;
using AbilityPair = std::pair<Ability, Ability>;

constexpr std::array kTrainLimitPerLevel{480, 560, 640, 720, 800};
constexpr float kLevelUpLimitFactor = 1.25f;
constexpr float kWageRisePercent = 50;
constexpr int kAbilityPerPoint = 100;

constexpr AbilityPair kPairOfBar[] = {{Mould, SpiritAttach},      {Mould, Initiation},      {Mould, Training},
                                      {SpiritAttach, Initiation}, {SpiritAttach, Training}, {Initiation, Training}};

// Indexed by `Attribute`, so the entries must stay in the order of that enumeration, from `Hp` to
// `Chr`.
constexpr AbilityPair kPairOfAttribute[] = {{SpiritAttach, Training},   {Mould, Training},     {Mould, Initiation},
                                            {SpiritAttach, Initiation}, {Mould, SpiritAttach}, {Initiation, Training}};

}  // namespace

// Vocation levels count from 1: level 2 at summoner level 3 gives 3 times 560, or 1680.
std::optional<int> TrainLimit(int vocationLevel, int summLevel) {
    if (vocationLevel < 1 || vocationLevel > std::ssize(kTrainLimitPerLevel)) return std::nullopt;
    return SaturatingMultiply(summLevel, kTrainLimitPerLevel[vocationLevel - 1]);
}

// One below a quarter more than the training cap, so 480 gives 599.
int LevelUpLimit(int trainLimit) {
    return SaturatingSubtract(CeilToInt(static_cast<float>(trainLimit) * kLevelUpLimitFactor), 1);
}

int WageAfterLevelUp(int wage) { return RaiseByPercent(wage, kWageRisePercent); }

// Returns the whole raised value, not just the increase. For `Mould`, bars 0, 1 and 2 count: 10,
// 15 and 25 points turn 200 into 300.
int RatioBonus(Ability ability, int value, std::span<const int> bars) {
    int points = 0;
    for (std::size_t bar = 0; bar < std::min(bars.size(), std::size(kPairOfBar)); ++bar) {
        const auto [first, second] = kPairOfBar[bar];
        if (ability == first || ability == second) points = SaturatingAdd(points, bars[bar]);
    }
    return RaiseByPercent(value, static_cast<float>(points));
}

AbilityPair AbilitiesBehind(Attribute attribute) { return kPairOfAttribute[IndexOf(attribute)]; }

// A sum of 250 gives 2 points, and a sum below 100 still gives 1.
int TickGain(int pairSum) { return std::max(pairSum / kAbilityPerPoint, 1); }

// The extra point is added before multiplying: a sum of 250 with multiplier 2 gives 6.
int TickGainOnFire(int pairSum, int multiplier) { return SaturatingMultiply(TickGain(pairSum) + 1, multiplier); }

}  // namespace fc
