/*
 * Draws the framework's random values from one generator, which is made on the first draw.
 */
#include "framework/utility/random.h"

namespace fc::framework::Utility {

double Random::GetRandomDouble() {
    constexpr int kBits = std::numeric_limits<double>::digits;
    // Keeps as many top bits as a double holds exactly, 53, and scales them by 2^-53, so the
    // result runs from 0 up to but not including 1.
    return std::ldexp(static_cast<double>(Source().Next() >> (64 - kBits)), -kBits);
}

void Random::GetRandomBytes(std::span<uint8_t> buffer) {
    // Each byte takes a draw of its own.
    for (uint8_t& byte : buffer) byte = static_cast<uint8_t>(Source().Next());
}

int Random::GetRandomFillOrigin(FillMethod method) {
    constexpr int kEnds = 2;
    constexpr int kCornersOrSides = 4;
    switch (method) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: return GetRandom(kEnds);
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360: return GetRandom(kCornersOrSides);
    }
    return 0;
}

RandomSource& Random::Source() {
    // Seeded from the engine, so that the seed on the command line governs this source too.
    static RandomSource source(fc::Random::Looks().Next());
    return source;
}

}  // namespace fc::framework::Utility
