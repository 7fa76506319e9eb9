/*
 * Measures characters, finds where lines may end, then fills and places the lines one by one. Of
 * drives this: Measure gives each character its advance, FindBreaks marks the break chances, and
 * FindLineEnd or EvenLineEnd picks where a line stops. PlaceLine then writes the positions back
 * into the characters, and Of stacks the lines downwards. The characters, their breaks and the
 * source text share one index throughout.
 */
#include "engine/text/text_layout.h"

#include <fmt/core.h>
#include <linebreak.h>

#include "engine/base/faults.h"
#include "engine/base/strings.h"

namespace fc {
namespace {

using Character = TextLayout::Character;
using Line = TextLayout::Line;

long layoutsMade = 0;

// Keeps rounding in the summed advances from wrapping a line that just fits.
constexpr float kWidthTolerance = 0.01f;
constexpr float kTabWidth = 2;
constexpr std::u32string_view kClauseEnds = U"，。！？；：…,.!?";
/// As a share of the width.
constexpr float kShortestClauseLine = 0.3f;
/// So many lines still to come make running text, whose lines stay full.
constexpr int kLongParagraph = 4;

bool IsInvisible(char32_t code) {
    return code < U' ' || (code >= U'\u200b' && code <= U'\u200f') || code == U'\ufeff' || code == U'\ufe0f';
}

bool IsSpace(char32_t code) { return code == U' ' || code == U'\u00a0' || code == U'\u3000'; }

Character Measure(const StyledCharacter& styled, const TextLayout::Style& style) {
    Character character{
        .typeface = styled.bold && style.typeface == Typeface::Regular ? Typeface::Bold : style.typeface,
        .isBlank = IsInvisible(styled.code) || IsSpace(styled.code),
        .size = styled.size.value_or(style.size) * style.shrink,
        .color = styled.color,
    };
    // Must come before the return below, since a tab is a control character and counts as
    // invisible.
    if (styled.code == U'\t') character.advance = kTabWidth * character.size;
    if (IsInvisible(styled.code)) return character;

    const CharacterMetrics metrics = Fonts::Measure(character.typeface, styled.code);
    // Index 0 is the font's missing-glyph picture; the character is reported but still takes its
    // place in the line.
    if (metrics.glyph == 0) {
        Faults::Report(fmt::format("The font has no glyph for U+{:04X} ({})", static_cast<uint32_t>(styled.code),
                                   EncodeUtf8({&styled.code, 1})));
    }
    character.glyph = metrics.glyph;
    character.advance = metrics.advance * character.size;
    return character;
}

/// For each character, whether a line must, may or may not end after it.
std::vector<char> FindBreaks(const std::vector<StyledCharacter>& text) {
    // The static makes the library's set-up run once, before its first use.
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    std::vector<utf32_t> codes;
    for (const StyledCharacter& character : text) codes.push_back(character.code);
    std::vector<char> breaks(text.size());
    if (!text.empty()) set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    return breaks;
}

size_t FindLineEnd(const std::vector<Character>& characters, const std::vector<char>& breaks, size_t begin,
                   float width) {
    size_t lastChance = begin;
    float x = 0;
    for (size_t i = begin; i < characters.size(); ++i) {
        x += characters[i].advance;
        // Blanks may hang over the edge, and the first character is always accepted, so a line is
        // never empty and the caller moves on. With advances of 10 and a width of 25, "ab cd"
        // reaches 30 at the space, which hangs; "c" overflows, and the line ends after the space.
        const bool overflows = !characters[i].isBlank && i > begin && x > width + kWidthTolerance;
        // A word longer than the line is cut where the room ends.
        if (overflows) return lastChance > begin ? lastChance : i;
        if (breaks[i] == LINEBREAK_MUSTBREAK) return i + 1;
        if (breaks[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
    }
    return characters.size();
}

float WidthOf(const std::vector<Character>& characters, size_t begin, size_t end) {
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += characters[i].advance;
    return width;
}

/// Ends a line of a short paragraph with a clause, where that costs no further line; or else levels the last two lines.
size_t EvenLineEnd(const std::vector<StyledCharacter>& text, const std::vector<Character>& characters,
                   const std::vector<char>& breaks, size_t begin, float width) {
    // Counts the lines still needed in this paragraph if the current one stops at `end`. It gives
    // up at kLongParagraph, which bounds the work on long texts.
    const auto linesAfter = [&](size_t end) {
        int count = 0;
        for (; count < kLongParagraph && end < text.size() && breaks[end - 1] != LINEBREAK_MUSTBREAK; ++count) {
            end = FindLineEnd(characters, breaks, end, width);
        }
        return count;
    };
    size_t end = FindLineEnd(characters, breaks, begin, width);
    const int linesLeft = linesAfter(end);
    if (linesLeft == 0 || linesLeft == kLongParagraph) return end;

    // The second line's end for the greedy cut; with one line left it is the paragraph's end, so
    // the text from `cut` to here is the whole last line.
    const size_t nextEnd = FindLineEnd(characters, breaks, end, width);
    // Walks back from the fullest line, so the longest one that ends a clause wins. It stops once
    // a shorter line would cost a further line or fall below the least share.
    for (size_t cut = end; cut > begin; --cut) {
        const float upper = WidthOf(characters, begin, cut);
        if (linesAfter(cut) > linesLeft || upper < kShortestClauseLine * width) break;
        if (breaks[cut - 1] != LINEBREAK_ALLOWBREAK) continue;
        if (kClauseEnds.find(text[cut - 1].code) != kClauseEnds.npos) return cut;
        // Keeps moving the end back while the upper line is at least as wide as the lower. Ten
        // characters of 10 in a width of 80, breakable anywhere, would fill as 8 and 2; the cuts
        // at 7, 6 and 5 pass, 4 gives 40 against 60, and the result is 5 and 5.
        if (linesLeft == 1 && upper >= WidthOf(characters, cut, nextEnd)) end = cut;
    }
    return end;
}

Line PlaceLine(std::vector<Character>& characters, size_t begin, size_t end, float emptySize) {
    // The fallback size serves an empty text; a line holding just a line end takes its size from
    // that character.
    Line line{.begin = begin, .end = end, .size = begin == end ? emptySize : 0};
    float x = 0;
    for (size_t i = begin; i < end; ++i) {
        characters[i].x = x;
        x += characters[i].advance;
        // Widened only at visible characters, which leaves out trailing blanks but keeps those in
        // between.
        if (!characters[i].isBlank) line.width = x;
        line.size = std::max(line.size, characters[i].size);
    }
    return line;
}

}  // namespace

TextLayout TextLayout::Of(const std::vector<StyledCharacter>& text, const Style& style) {
    ++layoutsMade;
    TextLayout layout;
    layout.characters.reserve(text.size());
    for (const StyledCharacter& styled : text) layout.characters.push_back(Measure(styled, style));

    const std::vector<char> breaks = FindBreaks(text);
    size_t begin = 0;
    float middle = 0;
    // Runs once even for an empty text, which gives it its one line. A line end as the last
    // character adds no empty line after it.
    do {
        const size_t end = style.evensLines ? EvenLineEnd(text, layout.characters, breaks, begin, style.width)
                                            : FindLineEnd(layout.characters, breaks, begin, style.width);
        Line line = PlaceLine(layout.characters, begin, end, style.size * style.shrink);
        // Steps from middle to middle, by the average of both sizes. At size 32 and spacing 1.35
        // the middles lie at 19.2 and 62.4, the baselines at 31.36 and 74.56, and the height is
        // 81.6. `back()` is still the previous line here, so the new one is pushed later.
        middle += layout.lines.empty() ? kLineHeight * line.size / 2
                                       : style.lineSpacing * (layout.lines.back().size + line.size) / 2;
        line.baseline = middle + kMiddleHeight * line.size;
        layout.size = {std::max(layout.size.x, line.width), middle + kLineHeight * line.size / 2};
        layout.lines.push_back(line);
        begin = end;
    } while (begin < text.size());
    return layout;
}

long TextLayout::CountMade() { return layoutsMade; }

}  // namespace fc
