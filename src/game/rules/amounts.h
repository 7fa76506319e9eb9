/// The arithmetic that all the rules share: percentages and the cap on a balance.
#pragma once

#include "engine/base/math.h"

namespace fc {

inline constexpr int kMaxBalance = std::numeric_limits<int>::max() - 1000;

constexpr int AddToBalance(int balance, int amount) { return std::min(SaturatingAdd(balance, amount), kMaxBalance); }

/// What a value is multiplied by to rise by `percent`; a negative one lowers it.
constexpr float RaiseFactor(float percent) { return 1 + percent / 100; }

inline int RaiseByPercent(int value, float percent) {
    return FloorToInt(RaiseFactor(percent) * static_cast<float>(value));
}

inline int PercentOf(int value, float percent) { return FloorToInt(percent / 100 * static_cast<float>(value)); }

}  // namespace fc
