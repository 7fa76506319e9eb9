/// Seedable random numbers that come out the same on every machine.
#pragma once

#include <cstdint>

namespace fc {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Between `min` and `max`, both ends possible.
    float Range(float min, float max);

private:
    uint64_t state;
};

/// The draws of the game. The same seed and inputs give the same game.
class Random {
public:
    static void Seed(uint64_t seed);

    static int Range(int min, int max) { return Rules().Range(min, max); }
    static float Range(float min, float max) { return Rules().Range(min, max); }

    static RandomSource& Rules();
    /// For sparks, shakes and the like, so that a change of looks never changes a game.
    static RandomSource& Looks();
};

}  // namespace fc
