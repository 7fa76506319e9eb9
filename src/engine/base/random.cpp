/*
 * Turns a 64-bit counter into scrambled draws that the Range overloads narrow to an interval. Two
 * global streams, both reseeded from one seed, advance independently of each other.
 */
#include "engine/base/random.h"

#include "engine/base/math.h"

namespace fc {
namespace {

RandomSource rules(1);
RandomSource looks(2);

}  // namespace

// SplitMix64: the standard library's distributions differ from one implementation to the next.
uint64_t RandomSource::Next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before the subtraction, since INT_MAX minus a negative `min` would overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
    // A float holds 24 bits exactly, so the quotient runs from 0 to 1 itself.
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

void Random::Seed(uint64_t seed) {
    RandomSource seeds(seed);
    rules = RandomSource(seeds.Next());
    looks = RandomSource(seeds.Next());
}

RandomSource& Random::Rules() { return rules; }

RandomSource& Random::Looks() { return looks; }

}  // namespace fc
