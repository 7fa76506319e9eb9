/*
 * Shortens amounts from 100000 up to a number with K, M or B, and writes smaller ones, negative
 * ones included, in full.
 */
#include "screens/common/money_text.h"

#include <fmt/core.h>

#include "engine/base/math.h"

namespace fc {

std::string FormatMoney(int amount) {
    constexpr float kShortenedFrom = 1e5f;
    constexpr float kThousand = 1e3f;
    constexpr float kMillion = 1e6f;
    constexpr float kBillion = 1e9f;

    const auto value = static_cast<float>(amount);
    if (value < kShortenedFrom) return std::to_string(amount);

    const auto [unit, letter] = value < kMillion   ? std::pair(kThousand, 'K')
                                : value < kBillion ? std::pair(kMillion, 'M')
                                                   : std::pair(kBillion, 'B');
    // Working in tenths keeps one decimal without rounding up: 123456 gives 1234 and "123.4K",
    // 999999 gives "999.9K".
    const int tenths = ToInt(value / unit * 10);
    // Only thousands drop a zero decimal, hence "100K" but "1.0M".
    if (unit == kThousand && tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, letter);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, letter);
}

}  // namespace fc
