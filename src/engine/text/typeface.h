/// The three fonts of the game. Each is opened when it is first used, and read from as glyphs are wanted.
#pragma once

#include <cstdint>
#include <vector>

namespace fc {

enum class Typeface : uint8_t { Regular, Bold, Heading };

/// Which regional shapes the characters take.
enum class Script : uint8_t { Simplified, Traditional };

struct CharacterMetrics {
    /// 0 when the font lacks the character; that glyph is a box.
    uint32_t glyph = 0;
    /// In font sizes.
    float advance = 0;
};

/// How much of each pixel a shape covers, in rows from the top.
struct Coverage {
    /// From the pen to the top left corner, y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

class Fonts {
public:
    static Script CurrentScript();
    static void SetScript(Script script);

    /// These throw when the font is not installed.
    static CharacterMetrics Measure(Typeface typeface, char32_t character);
    static Coverage Rasterize(Typeface typeface, uint32_t glyph, int pixelSize);
};

}  // namespace fc
