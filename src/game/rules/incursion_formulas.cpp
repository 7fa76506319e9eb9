/*
 * Turns a monster's attributes into kills, and kills into destruction and coin. The first week
 * goes from `UnopposedKills` through `KillsAfterDefence`; each later week is computed from the
 * week before and the first. The functions keep no state, so the caller carries the weekly figures
 * along.
 */
#include "game/rules/incursion_formulas.h"

#include "engine/base/log.h"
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

// A percentage above 100 gives 0 kills, never a negative number.
int LowerByPercent(int kills, float percent) { return std::max(RaiseByPercent(kills, -percent), 0); }

/// In percent. Only the first entry that names the race counts.
std::optional<float> DefenceAgainst(std::string_view race, const TarkingdomInfo& zone) {
    // The two lists are matched by position; the shorter one sets the limit, so an entry without a
    // partner is ignored.
    for (std::size_t i = 0; i < std::min(zone.defMraces.size(), zone.defValues.size()); ++i) {
        if (Contains(zone.defMraces[i], race)) return zone.defValues[i];
    }
    return std::nullopt;
}

}  // namespace

bool IsLordSkill(const std::optional<SkillInfo>& skill, LordSkill which) {
    return skill && skill->skillTableId == static_cast<int>(which);
}

// Multiplies as floats because the product can exceed an int. Attributes 100, 20 and 10 give a
// power of 10000, whose root 100 is doubled to 200 kills. Power below 2 becomes 1, so the result
// is at least 2 and the root never sees a negative.
int UnopposedKills(int atk, int spd, int intell) {
    float power = static_cast<float>(atk) * static_cast<float>(spd) * static_cast<float>(intell) / 2;
    LogInfo("原始第一周杀人： {}", power);
    if (power < kLeastPower) power = 1;
    if (power >= static_cast<float>(kMaxBalance)) {
        power = kGreatestPower;
        LogInfo("修正第一周杀人： {}", power);
    }
    return 2 * FloorToInt(std::sqrt(power));
}

int DefenceInCycle(int defence, std::optional<int> cycle) {
    if (!cycle) return defence;
    // Cycle 1 adds nothing and cycle 3 adds 200, so a defence of 300 becomes 500.
    const int extra = SaturatingMultiply(SaturatingSubtract(*cycle, 1), kDefencePerCycle);
    return std::min(SaturatingAdd(defence, extra), kMaxDefenceInCycle);
}

int KillsAfterDefence(int kills, const TarkingdomInfo& zone, std::string_view race, std::optional<int> cycle) {
    LogInfo("原始 fdef : {}", zone.defineValue);
    const int defence = DefenceInCycle(zone.defineValue, cycle);
    if (cycle) LogInfo("周目加成 fdef : {}", defence);
    // Integer division drops the last digit: a defence of 505 takes off 50 percent and leaves 500
    // of 1000 kills. A race defence of 25 then applies to those 500 and leaves 375.
    const int wholePercent = defence / kDefencePerPercent;
    kills = LowerByPercent(kills, static_cast<float>(wholePercent));
    LogInfo("第一周杀 3：{}", kills);

    if (const std::optional<float> percent = DefenceAgainst(race, zone)) {
        LogInfo("这是什么 ： {}", *percent);
        kills = LowerByPercent(kills, *percent);
        LogInfo("第一周杀 4：{}", kills);
    }
    return kills;
}

int LaterWeekKills(int lastWeek, int firstWeek, int strongest, float slump) {
    // The lower bound of 1 keeps the logarithm defined. The result is 0 at 10, negative below it,
    // and reaches its cap just under 18.
    const float strength = std::log10(static_cast<float>(std::max(strongest, 1)) / kNeutralStrength);
    const float carryOver = std::min(strength, kMaxStrengthCarryOver) + kBaseCarryOver - slump;
    // With `strongest` 100 and no slump, 200 kills become 150. The 32nd part of the first week is
    // the floor, which is 0 if that week had fewer than 32 kills.
    return std::max({FloorToInt(carryOver * static_cast<float>(lastWeek)), firstWeek / kLeastShareOfFirstWeek, 0});
}

int DestructionProgress(int population, int populationStart) {
    if (population <= 0 || populationStart <= 0) return kFullyDestroyed;
    // 64 bits, since `killed` times 100 can overflow an int. The division rounds down, so a zone
    // with anyone left stays at 99 or less.
    const int64_t killed = std::max(populationStart - population, 0);
    return static_cast<int>(killed * kFullyDestroyed / populationStart);
}

// An empty population is not enough: the zone's `unlockedProcess` must have reached 100 too.
bool IsConquered(const TarkingdomInfo& zone) { return zone.population <= 0 && zone.unlockedProcess == kFullyDestroyed; }

// Rounds down before the bonus and again after it, then doubles. 100 kills at 1.5 coin make 150, a
// bonus of 50 percent makes 225, and doubling makes 450.
int IncursionCoin(int kills, float coinPerKill, float bonusPercent, bool isDoubled) {
    const int coin = RaiseByPercent(FloorToInt(coinPerKill * static_cast<float>(kills)), bonusPercent);
    return std::clamp(isDoubled ? SaturatingMultiply(coin, 2) : coin, 0, kMaxBalance);
}

}  // namespace fc
