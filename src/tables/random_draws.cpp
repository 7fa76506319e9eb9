/*
 * Turns ranges, pools and weights into random values, all by way of `Random::Range`. Pool draws go
 * through `DrawIndex`, which relies on the whole-number `Range` leaving out its upper bound.
 */
#include "tables/random_draws.h"

#include <numeric>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

namespace fc {

// `max` is the size of the pool, not its top value: min 5 and max 3 draw from 5, 6 and 7.
std::vector<int> GetRandomNums::GetRandomNumArray(int min, int max, int count) {
    std::vector<int> pool(std::max(max, 0));
    std::iota(pool.begin(), pool.end(), min);
    std::vector<int> drawn;
    while (std::ssize(drawn) < count && !pool.empty()) {
        int& picked = pool[DrawIndex(pool.size())];
        drawn.push_back(picked);
        // Moving the last value into the gap prevents repeats without shifting the rest: taking 0
        // from {0, 1, 2} leaves {2, 1}. `picked` is a reference, so its value must be stored
        // first.
        picked = pool.back();
        pool.pop_back();
    }
    return drawn;
}

std::vector<float> GetRandomNums::GetListFloatFromRandomZone(const std::vector<FloatPair>& zones) {
    std::vector<float> values;
    for (FloatPair zone : zones) values.push_back(DrawFloat(zone));
    return values;
}

std::vector<int> GetRandomNums::GetListIntFromRandomZone(const std::vector<FloatPair>& zones) {
    std::vector<int> values;
    for (FloatPair zone : zones) values.push_back(DrawTruncated(zone));
    return values;
}

int GetRandomNums::GetTest() { return Random::Range(-5, -1); }

float DrawFloat(FloatPair range) { return Random::Range(range.x, range.y); }

int DrawTruncated(FloatPair range) { return ToInt(DrawFloat(range)); }

// For 2 to 4 it draws between 1 and 4, cuts to 1, 2 or 3 and adds 1. With x at 0, everything
// between -1 and 1 would be cut to 0, making 1 twice as likely.
int DrawWhole(FloatPair range) { return SaturatingAdd(DrawTruncated({range.x - 1, range.y}), 1); }

// Needs a count above 0; `GetRandomNumArray` and `DrawLine` check for an empty pool first.
size_t DrawIndex(size_t count) { return Random::Range(0, static_cast<int>(count)); }

int DrawPosition(size_t count) { return static_cast<int>(DrawIndex(count)) + 1; }

std::vector<int> DrawDistinct(const std::vector<int>& pool, int count) {
    // Draws places rather than values, so equal entries of the pool can each be drawn.
    std::vector<int> drawn = GetRandomNums::GetRandomNumArray(0, static_cast<int>(pool.size()), count);
    for (int& entry : drawn) entry = pool[entry];
    return drawn;
}

std::string DrawLine(const std::vector<std::string>& pool) {
    if (!pool.empty()) return pool[DrawIndex(pool.size())];
    LogError("A pool of texts is empty.");
    return {};
}

float SumOf(const std::vector<float>& weights) { return std::accumulate(weights.begin(), weights.end(), 0.0f); }

std::optional<size_t> WeightAt(const std::vector<float>& weights, float point) {
    float start = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        const float end = start + weights[index];
        // The end is left out, so a weight of 0 is never hit: with 2, 0 and 3, point 2 gives index
        // 2 and point 5 gives none.
        if (start <= point && point < end) return index;
        start = end;
    }
    return std::nullopt;
}

std::optional<size_t> DrawWeighted(const std::vector<float>& weights) {
    // Weights 2 and 3 draw from 0 to 4: 0 and 1 pick the first, 2 to 4 the second.
    return WeightAt(weights, static_cast<float>(Random::Range(0, ToInt(SumOf(weights)))));
}

}  // namespace fc
