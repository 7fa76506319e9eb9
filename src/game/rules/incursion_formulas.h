/// The numbers of an incursion: how many a monster kills, week by week, and what that pays.
#pragma once

#include <optional>
#include <string_view>

#include "tables/records.h"

namespace fc {

/// The table ids of the demon-lord skills that bend the rules. The first three act as a monster's first skill, the
/// other two as its second.
enum class LordSkill {
    /// Takes no hits in its first week, and kills as many in its second.
    Majesty = -1,
    /// Keeps 30 % of its hit points for three weeks.
    NaturalSelection = -2,
    /// Finishes off a zone that is 80 % destroyed, but earns no coin.
    ScorchedEarth = -3,
    /// Ignores the zone's defences.
    EgoistParadise = -4,
    /// Earns double the coin.
    HeavyLevies = -5,
};

bool IsLordSkill(const std::optional<SkillInfo>& skill, LordSkill which);

/// The first week's kills before any defence.
int UnopposedKills(int atk, int spd, int intell);
/// A zone's defence in the given new cycle; the first game has no cycle number.
int DefenceInCycle(int defence, std::optional<int> cycle);
/// What is left of `kills` after the zone's general defence and its defence against this race.
int KillsAfterDefence(int kills, const TarkingdomInfo& zone, std::string_view race, std::optional<int> cycle);

inline constexpr float kMaxWeeklySlump = 0.15f;
/// `strongest` is the largest of attack, defence and intelligence; `slump` is drawn from 0 to `kMaxWeeklySlump`.
int LaterWeekKills(int lastWeek, int firstWeek, int strongest, float slump);

inline constexpr int kFullyDestroyed = 100;
/// How much of a zone is destroyed, in percent.
int DestructionProgress(int population, int populationStart);
bool IsConquered(const TarkingdomInfo& zone);

int IncursionCoin(int kills, float coinPerKill, float bonusPercent, bool isDoubled);

}  // namespace fc
