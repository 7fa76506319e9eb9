/// The ways in which the tables' ranges, weights and pools are turned into values, all from the game's random source.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/library/config_base.h"

namespace fc {

class GetRandomNums {
public:
    /// `count` distinct values, at most `max`, out of the `max` values that start at `min`.
    static std::vector<int> GetRandomNumArray(int min, int max, int count);
    /// One draw in each range.
    static std::vector<float> GetListFloatFromRandomZone(const std::vector<FloatPair>& zones);
    static std::vector<int> GetListIntFromRandomZone(const std::vector<FloatPair>& zones);
    static int GetTest();
};

float DrawFloat(FloatPair range);
/// A float of the range cut toward zero, so y itself is all but impossible.
int DrawTruncated(FloatPair range);
/// A whole number from x to y, each as likely, for a range that starts at 1 or more.
int DrawWhole(FloatPair range);

/// An index, from 0, and a position, from 1, among `count`.
size_t DrawIndex(size_t count);
int DrawPosition(size_t count);
/// `count` entries of the pool in random order, or all that it has.
std::vector<int> DrawDistinct(const std::vector<int>& pool, int count);
/// A line of the pool; logs and gives the empty text if there is none.
std::string DrawLine(const std::vector<std::string>& pool);

float SumOf(const std::vector<float>& weights);
/// The index of the weight whose stretch holds `point` when the weights are laid end to end.
std::optional<size_t> WeightAt(const std::vector<float>& weights, float point);
/// `WeightAt` a whole number below the weights' sum, which is fair only for whole weights.
std::optional<size_t> DrawWeighted(const std::vector<float>& weights);

}  // namespace fc
