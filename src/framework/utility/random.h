/// The framework's own random source. It is apart from the game's, so drawing from it never changes a game.
#pragma once

#include <span>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace fc::framework::Utility {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Random {
public:
    static void SetSeed(uint64_t seed) { Source() = RandomSource(seed); }

    // The upper bound is left out, unless the name says otherwise.
    static int GetRandom(int max = std::numeric_limits<int>::max()) { return GetRandom(0, max); }
    static int GetRandom(int min, int max) { return Source().Range(min, max); }
    static int GetRandomInclusive(int min, int max) { return GetRandom(min, SaturatingAdd(max, 1)); }
    static int GetRandomInRange(int a, int b) { return GetRandom(std::min(a, b), std::max(a, b)); }
    static double GetRandomDouble();
    static void GetRandomBytes(std::span<uint8_t> buffer);

    /// From the engine's source, with both ends possible.
    static float GetRandom(float min, float max) { return fc::Random::Range(min, max); }

    /// One of the given members of an enumeration.
    template <class Enum>
    static Enum GetRandom(std::initializer_list<Enum> members) {
        return members.begin()[GetRandom(static_cast<int>(members.size()))];
    }
    /// The number of a side or corner from which an image can be filled by that method.
    static int GetRandomFillOrigin(FillMethod method);

    /// Shuffles the first `length` elements.
    template <class Array>
    static void RealRandomArray(Array& array, int length) {
        for (int i = length - 1; i > 0; --i) std::swap(array.at(i), array.at(GetRandom(i + 1)));
    }

private:
    static RandomSource& Source();
};

}  // namespace fc::framework::Utility
