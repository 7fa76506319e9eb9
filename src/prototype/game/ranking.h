/// The ranking that the yearly award and the event lottery share.
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace fc::prototype {

/// The positions of the values, from the largest value to the smallest; of equal ones, the earlier comes first.
inline std::vector<int> SortIndex(const std::vector<int>& values) {
    std::vector<int> positions(values.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::ranges::stable_sort(positions, std::greater(), [&](int position) { return values[position]; });
    return positions;
}

}  // namespace fc::prototype
