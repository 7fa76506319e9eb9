#include "game/rules/incursion_formulas.h"

#include "engine/base/strings.h"
#include "game/rules/amounts.h"

namespace fc {
namespace {

constexpr float kLeastPower = 2;
constexpr float kGreatestPower = 2147483648.0f;

constexpr int kDefencePerCycle = 100;
constexpr int kMaxDefenceInCycle = 950;
constexpr int kDefencePerPercent = 10;

/// A week keeps half of the last week's kills, and up to a quarter more for a strong monster.
constexpr float kBaseCarryOver = 0.5f;
constexpr float kMaxStrengthCarryOver = 0.25f;
constexpr float kNeutralStrength = 10;
constexpr int kLeastShareOfFirstWeek = 32;

int LowerByPercent(int kills, float percent) { return std::max(RaiseByPercent(kills, -percent), 0); }

}  // namespace

bool IsLordSkill(const std::optional<SkillInfo>& skill, LordSkill which) {
    return skill && skill->skillTableId == static_cast<int>(which);
}

int UnopposedKills(int atk, int spd, int intell) {
    float power = static_cast<float>(atk) * static_cast<float>(spd) * static_cast<float>(intell) / 2;
    if (power < kLeastPower) power = 1;
    return 2 * FloorToInt(std::sqrt(std::min(power, kGreatestPower)));
}

int DefenceInCycle(int defence, std::optional<int> cycle) {
    if (!cycle) return defence;
    const int extra = SaturatingMultiply(SaturatingSubtract(*cycle, 1), kDefencePerCycle);
    return std::min(SaturatingAdd(defence, extra), kMaxDefenceInCycle);
}

int KillsAfterDefence(int kills, const TarkingdomInfo& zone, std::string_view race, std::optional<int> cycle) {
    const int wholePercent = DefenceInCycle(zone.defineValue, cycle) / kDefencePerPercent;
    kills = LowerByPercent(kills, static_cast<float>(wholePercent));
    for (std::size_t i = 0; i < std::min(zone.defMraces.size(), zone.defValues.size()); ++i) {
        if (Contains(zone.defMraces[i], race)) return LowerByPercent(kills, zone.defValues[i]);
    }
    return kills;
}

int LaterWeekKills(int lastWeek, int firstWeek, int strongest, float slump) {
    const float strength = std::log10(static_cast<float>(std::max(strongest, 1)) / kNeutralStrength);
    const float carryOver = std::min(strength, kMaxStrengthCarryOver) + kBaseCarryOver - slump;
    return std::max({FloorToInt(carryOver * static_cast<float>(lastWeek)), firstWeek / kLeastShareOfFirstWeek, 0});
}

int DestructionProgress(int population, int populationStart) {
    if (population <= 0 || populationStart <= 0) return kFullyDestroyed;
    const int64_t killed = std::max(populationStart - population, 0);
    return static_cast<int>(killed * kFullyDestroyed / populationStart);
}

bool IsConquered(const TarkingdomInfo& zone) { return zone.population <= 0 && zone.unlockedProcess == kFullyDestroyed; }

int IncursionCoin(int kills, float coinPerKill, float bonusPercent, bool isDoubled) {
    const int coin = RaiseByPercent(FloorToInt(coinPerKill * static_cast<float>(kills)), bonusPercent);
    return std::clamp(isDoubled ? SaturatingMultiply(coin, 2) : coin, 0, kMaxBalance);
}

}  // namespace fc
