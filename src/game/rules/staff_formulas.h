/// The numbers of a summoner's growth and work.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "game/rules/attributes.h"

namespace fc {

inline constexpr int kMaxSummonerLevel = 10;

/// The training cap of each ability; none for a vocation level that does not exist.
std::optional<int> TrainLimit(int vocationLevel, int summLevel);
/// What no ability can exceed, whether by training or by a level-up.
int LevelUpLimit(int trainLimit);
int WageAfterLevelUp(int wage);

/// What the plan's six ratio bars add to an ability for one making. Three of the bars touch each ability.
int RatioBonus(Ability ability, int value, std::span<const int> bars);

/// The two abilities that feed an attribute.
std::pair<Ability, Ability> AbilitiesBehind(Attribute attribute);
/// The points that one tick of work adds to an attribute, given the sum of the two abilities behind it.
int TickGain(int pairSum);
int TickGainOnFire(int pairSum, int multiplier);

}  // namespace fc
