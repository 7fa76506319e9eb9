/*
 * Produces glyph pictures on demand and keeps them in a cache of two generations. Get packs
 * everything that affects the look into one key, then searches the young generation, then the old,
 * and rasterises only when both miss. Plain glyphs pass through Weighted, outlined ones through
 * Grown, which starts from the cached plain glyph. The map's nodes stay in place when it rehashes
 * or hands them over, so references survive a move between generations.
 */
#include "engine/text/glyph.h"

#include <array>
#include <unordered_map>
#include <utility>

#include "engine/base/math.h"
#include "engine/time/clock.h"

namespace fc {
namespace {

constexpr size_t kBytesPerGeneration = size_t{3} << 20;
constexpr float kOutlineStepsPerPixel = 4;
constexpr int kMostOutlineSteps = 63;
constexpr int kFullCoverage = 255;
/// Blending ignores gamma, which thins light strokes on a dark ground; this gives them their weight back.
constexpr float kStrokeGamma = 0.8f;

/// Glyphs in use move from the old generation to the young; those left behind go at the next turn.
struct Cache {
    using Generation = std::unordered_map<uint64_t, Glyph>;

    void TurnIfFull() {
        // A second turn within a frame would free glyphs that its draw list points to.
        if (youngBytes < kBytesPerGeneration || frameOfLastTurn == Time::FrameCount()) return;
        old = std::exchange(young, {});
        youngBytes = 0;
        frameOfLastTurn = Time::FrameCount();
    }

    Generation young;
    Generation old;
    size_t youngBytes = 0;
    long frameOfLastTurn = -1;
};

Cache cache;

Coverage BlankAround(const Coverage& shape, int margin) {
    // `top` counts upwards while rows run downwards, so the margin is added to it but subtracted
    // from `left`.
    Coverage blank{shape.left - margin, shape.top + margin, shape.width + 2 * margin, shape.height + 2 * margin};
    blank.pixels.resize(blank.width * blank.height);
    return blank;
}

Coverage Weighted(const Coverage& shape) {
    static const auto weights = [] {
        std::array<uint8_t, kFullCoverage + 1> table{};
        for (int i = 0; i <= kFullCoverage; ++i) {
            // Raises the middle tones and keeps the ends: 0 stays 0, 128 becomes 147, 255 stays
            // 255.
            table[i] = RoundToInt(kFullCoverage * std::pow(static_cast<float>(i) / kFullCoverage, kStrokeGamma));
        }
        return table;
    }();
    Coverage result = BlankAround(shape, 1);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            result.pixels[(y + 1) * result.width + x + 1] = weights[shape.pixels[y * shape.width + x]];
        }
    }
    return result;
}

/// Stamps a soft disc on every covered pixel, which is many times faster than stroking a Chinese character's contours.
Coverage Grown(const Coverage& shape, float radius) {
    const int reach = CeilToInt(radius);
    // The disc reaches at most `reach` pixels out, so one ring beyond it stays clear.
    Coverage result = BlankAround(shape, reach + 1);

    struct DiscPixel {
        int offset;
        int gain;
    };
    std::vector<DiscPixel> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // With radius 2 the gain is 255 at distance 1, 0 at distance 2 and -211 at the corner
            // (2, 2), where a full pixel leaves 44. At -255 or less nothing could remain, so such
            // offsets are dropped.
            const int gain = RoundToInt(kFullCoverage * (radius - std::hypot(x, y)));
            if (gain > -kFullCoverage) disc.push_back({y * result.width + x, gain});
        }
    }

    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int covered = shape.pixels[y * shape.width + x];
            if (covered == 0) continue;
            uint8_t* centre = &result.pixels[(y + reach + 1) * result.width + x + reach + 1];
            for (const auto [offset, gain] : disc) {
                // The value already there is the lower bound, so overlapping discs keep the
                // greatest coverage instead of adding up.
                centre[offset] = std::clamp<int>(covered + gain, centre[offset], kFullCoverage);
            }
        }
    }
    return result;
}

}  // namespace

const Glyph& Glyph::Get(Typeface typeface, uint32_t index, int pixelSize, float outline) {
    // Rounds up to quarter pixels, so that nearby widths share a glyph: 0.3 gives 2 steps, or 0.5
    // pixels. The cap of 63 steps is 15.75 pixels and fits the key's eight bits.
    const int outlineSteps = std::clamp(CeilToInt(outline * kOutlineStepsPerPixel), 0, kMostOutlineSteps);
    // Typeface and script have four bits apiece; a value of 16 or more would run into the
    // neighbouring field.
    const uint64_t key = uint64_t{index} << 32 | pixelSize << 16 | outlineSteps << 8 | static_cast<int>(typeface) << 4 |
                         static_cast<int>(Fonts::CurrentScript());
    if (const auto found = cache.young.find(key); found != cache.young.end()) return found->second;

    cache.TurnIfFull();
    const Glyph* glyph = nullptr;
    if (auto survivor = cache.old.extract(key)) {
        glyph = &cache.young.insert(std::move(survivor)).position->second;
    } else {
        Coverage shape = outlineSteps > 0
                             ? Grown(Get(typeface, index, pixelSize).shape, outlineSteps / kOutlineStepsPerPixel)
                             : Weighted(Fonts::Rasterize(typeface, index, pixelSize));
        glyph = &cache.young.emplace(key, Glyph{key, std::move(shape)}).first->second;
    }
    // Survivors count as well as new glyphs, since both now fill the young generation.
    cache.youngBytes += sizeof(Glyph) + glyph->shape.pixels.size();
    return *glyph;
}

}  // namespace fc
