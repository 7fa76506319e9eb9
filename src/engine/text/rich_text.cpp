/*
 * Splits marked-up text into characters that carry their own style. FindPairedTags scans for
 * brackets, lets ReadTag judge them and keeps only tags with a partner, in text order.
 * ParseRichText and RemoveTags both walk that list and copy the text between tags, so they agree
 * on what counts as a tag. ParsePlainText skips the scan and keeps brackets as characters.
 */
#include "engine/text/rich_text.h"

#include <array>

#include "engine/base/strings.h"

namespace fc {
namespace {

// Counts both brackets, and bounds the search for '>' after a stray '<'.
constexpr size_t kLongestTag = 32;
constexpr float kLargestSize = 1000;

struct Tag {
    enum Kind { Bold, Colored, Sized, KindCount };

    Kind kind = Bold;
    bool closes = false;
    Color color;
    float size = 0;
    size_t begin = 0;
    size_t end = 0;
    bool hasPartner = false;
};

std::string_view Unquoted(std::string_view value) {
    // The length check keeps a lone quote mark from serving as both ends.
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && Contains("\"'", value.substr(0, 1));
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// `body` is what stands between the brackets.
std::optional<Tag> ReadTag(std::string_view body) {
    if (body == "b") return Tag{Tag::Bold};
    if (body == "/b") return Tag{Tag::Bold, true};
    if (body == "/color") return Tag{Tag::Colored, true};
    if (body == "/size") return Tag{Tag::Sized, true};

    // Without a '=', `find` gives npos, and adding 1 wraps to 0: `value` is then the whole body,
    // which neither branch below uses.
    const std::string_view value = Unquoted(body.substr(body.find('=') + 1));
    if (body.starts_with("color=")) {
        if (const auto color = ParseColor(value)) return Tag{.kind = Tag::Colored, .color = *color};
    } else if (body.starts_with("size=")) {
        const float size = ParseFloat(value).value_or(0);
        if (size > 0 && size <= kLargestSize) return Tag{.kind = Tag::Sized, .size = size};
    }
    return std::nullopt;
}

std::vector<Tag> FindPairedTags(std::string_view text) {
    std::vector<Tag> tags;
    std::array<std::vector<size_t>, Tag::KindCount> open;
    // Goes on just after this '<', not after the tag, so in "<<b>" the second bracket is still
    // found.
    for (size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        const size_t length = text.substr(at, kLongestTag).find('>');
        std::optional<Tag> tag = length == text.npos ? std::nullopt : ReadTag(text.substr(at + 1, length - 1));
        if (!tag) continue;
        tag->begin = at;
        tag->end = at + length + 1;

        // Openers wait in a stack per kind, and a closer takes the latest of its own kind. Kinds
        // may therefore overlap: in "<b><size=9>x</b></size>" both pairs hold.
        std::vector<size_t>& unclosed = open[tag->kind];
        if (!tag->closes) {
            unclosed.push_back(tags.size());
        } else if (!unclosed.empty()) {
            tag->hasPartner = tags[unclosed.back()].hasPartner = true;
            unclosed.pop_back();
        }
        tags.push_back(*tag);
    }
    // Waits until the scan is over, because the stacks hold indices into `tags`.
    std::erase_if(tags, [](const Tag& tag) { return !tag.hasPartner; });
    return tags;
}

void Append(std::vector<StyledCharacter>& characters, std::string_view text, StyledCharacter style) {
    for (const char32_t code : DecodeUtf8(text)) {
        style.code = code;
        characters.push_back(style);
    }
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    // The pointers refer to the list that the loop below walks, and are good only while it runs.
    std::array<std::vector<const Tag*>, Tag::KindCount> open;
    const auto style = [&] {
        StyledCharacter result{.bold = !open[Tag::Bold].empty()};
        if (!open[Tag::Colored].empty()) result.color = open[Tag::Colored].back()->color;
        if (!open[Tag::Sized].empty()) result.size = open[Tag::Sized].back()->size;
        return result;
    };

    size_t at = 0;
    for (const Tag& tag : FindPairedTags(text)) {
        // The text before a tag is added first, in the style that held until then.
        Append(characters, text.substr(at, tag.begin - at), style());
        // Each closer left in the list has its opener before it, so the stack is not empty here.
        tag.closes ? open[tag.kind].pop_back() : open[tag.kind].push_back(&tag);
        at = tag.end;
    }
    // All pairs are closed by now, so the rest has the default style.
    Append(characters, text.substr(at), {});
    return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    Append(characters, text, {});
    return characters;
}

std::string RemoveTags(std::string_view text) {
    std::string plain;
    size_t at = 0;
    for (const Tag& tag : FindPairedTags(text)) {
        plain += text.substr(at, tag.begin - at);
        at = tag.end;
    }
    return plain += text.substr(at);
}

}  // namespace fc
