/// Breaks a text into lines by the Unicode rules, under which no line starts with closing punctuation, and gives each
/// character its place.
#pragma once

#include "engine/text/rich_text.h"
#include "engine/text/typeface.h"

namespace fc {

struct TextLayout {
    /// The height of a lone line, in font sizes.
    static constexpr float kLineHeight = 1.2f;
    /// From the baseline up to the middle of a Chinese character, in font sizes.
    static constexpr float kMiddleHeight = 0.38f;
    static constexpr float kNoWrap = std::numeric_limits<float>::infinity();

    struct Style {
        Typeface typeface = Typeface::Regular;
        float size = 32;
        float lineSpacing = 1.35f;
        float width = kNoWrap;
        /// Scales all sizes, those of tags too.
        float shrink = 1;
        /// Leaves no stray word on a paragraph's last line. The number of lines stays the same.
        bool evensLines = false;

        bool operator==(const Style&) const = default;
    };

    struct Character {
        Typeface typeface = Typeface::Regular;
        uint32_t glyph = 0;
        bool isBlank = false;
        float size = 0;
        /// From the start of its line.
        float x = 0;
        float advance = 0;
        std::optional<Color> color;
    };

    struct Line {
        /// Its range in `characters`.
        size_t begin = 0;
        size_t end = 0;
        /// Without the spaces at its end.
        float width = 0;
        /// The largest font size on it.
        float size = 0;
        /// Down from the top of the text.
        float baseline = 0;
    };

    /// A character that the font lacks is listed as a fault.
    static TextLayout Of(const std::vector<StyledCharacter>& text, const Style& style);
    /// How many layouts have been made so far, which tells whether a text was laid out afresh.
    static long CountMade();

    /// One for each character of the text, line ends and spaces included.
    std::vector<Character> characters;
    /// At least one.
    std::vector<Line> lines;
    Vec2 size{0};
};

}  // namespace fc
