/*
 * Makes spoilt inputs by copying a random corpus file and changing the copy one to three times.
 * Next settles once per sample whether values or syntax change, and the range helpers then choose
 * the place. A range begins no later than the end of the text, but its length may reach past it;
 * std::string cuts that short, so empty texts and texts without a match need no special case.
 */
#include "fuzz/mutator.h"

#include <algorithm>

namespace fc {
namespace {

using namespace std::literals;

constexpr size_t kMostChanges = 3;
constexpr size_t kLongestRange = 64;
/// Enough nested brackets to overflow the stack of a reader that recurses.
constexpr size_t kLongestRun = 1 << 16;

// clang-format off
constexpr std::string_view kNumbers[] = {
    "0", "-1", "1", "2", "7", "14", "99", "0.5", "1e-44", "1e9", "1e30", "-1e30", "1e300", "1e999", "2147483647", "-2147483648",
    "4294967296", "99999999999999999999999", "nan", "null", "[]",
};
// The `sv` keeps the null byte, where a plain literal would end and give an empty token. The two
// tokens after it are not valid UTF-8.
constexpr std::string_view kTokens[] = {
    "\"", "[", "]", "{", "}", ",", ":", "\\", "\\ud800", "\\u0000", "{\"a\":", "\n", "\0"sv, "\xff", "\xe9\xad", "魔", "😀",
    "<", ">", "/>", "&#0;", "&amp", "<!--", "<![CDATA[", "<Object name=\"a\">", "</Object>", "<Slot/>", "$", "${", "$i",
    "#", "@", "/", "..", "<b>", "</b>", "<color=red>", "</color>", "<size=999>", "</size>",
};
constexpr std::pair<std::string_view, std::string_view> kBrackets[] = {
    {"[", "]"}, {"{\"a\":", "}"}, {"<Object name=\"a\">", "</Object>"}, {"<b>", "</b>"},
};
// clang-format on

std::string Repeated(std::string_view piece, size_t count) {
    std::string run;
    while (count-- > 0) run += piece;
    return run;
}

}  // namespace

Sample Mutator::Next() {
    Sample sample = corpus[Below(corpus.size())];
    const bool keepsSyntax = Below(2) == 0;
    for (size_t changes = 1 + Below(kMostChanges); changes > 0; --changes) {
        keepsSyntax ? ChangeValue(sample.bytes) : ChangeSyntax(sample.bytes);
    }
    return sample;
}

void Mutator::ChangeValue(std::string& bytes) {
    const bool isNumber = Below(4) > 0;
    const Range place = isNumber ? AnyNumber(bytes) : AnyQuoted(bytes);
    const std::string& donor = AnyBytes();
    bytes.replace(place.begin, place.length, isNumber ? std::string(OneOf(kNumbers)) : AnyQuoted(donor).In(donor));
}

void Mutator::ChangeSyntax(std::string& bytes) {
    enum Kind { CopyLine, DropLine, Byte, Token, Run, Nest, Splice, Drop, Cut, KindCount };

    const std::string& donor = AnyBytes();
    const Range line = AnyLine(bytes);
    const size_t at = Below(bytes.size() + 1);
    const std::string_view token = OneOf(kTokens);
    switch (Below(KindCount)) {
        case CopyLine: bytes.insert(line.begin, AnyLine(bytes).In(bytes)); break;
        case DropLine: bytes.erase(line.begin, line.length); break;
        case Byte: bytes.replace(at, 1, 1, static_cast<char>(random.Next())); break;
        case Token: bytes.insert(at, token); break;
        // The inner draw sets a limit for the outer one, so short runs are more common than long
        // ones: a limit of 1000 gives 0 to 999 pieces.
        case Run: bytes.insert(at, Repeated(token, Below(Below(kLongestRun)))); break;
        case Nest: Wrap(bytes, Below(2) == 0 ? line : AnyNumber(bytes)); break;
        case Splice: bytes.insert(at, AnyRange(donor).In(donor)); break;
        case Drop: bytes.erase(at, Below(kLongestRange)); break;
        case Cut: bytes.erase(at); break;
    }
}

void Mutator::Wrap(std::string& bytes, Range range) {
    const auto [open, close] = kBrackets[Below(std::size(kBrackets))];
    const size_t depth = Below(Below(kLongestRun));
    // The whole replacement is built before `bytes` changes. With square brackets and a depth of
    // 3, the number 7 becomes [[[7]]].
    bytes.replace(range.begin, range.length, Repeated(open, depth) + range.In(bytes) + Repeated(close, depth));
}

Mutator::Range Mutator::AnyRange(std::string_view bytes) { return {Below(bytes.size()), Below(kLongestRange)}; }

Mutator::Range Mutator::AnyLine(std::string_view bytes) {
    const size_t begin = bytes.rfind('\n', Below(bytes.size())) + 1;
    return {begin, std::min(bytes.find('\n', begin), bytes.size()) + 1 - begin};
}

Mutator::Range Mutator::AnyNumber(std::string_view bytes) {
    constexpr std::string_view kFirstCharacters = "-0123456789";
    // Searches on from a random place, then from the start if no number follows. The place may
    // fall inside a number: from the 2 of 12000, the 1 stays in front of the new value. With no
    // number at all, the range is empty and lies at the end.
    size_t begin = bytes.find_first_of(kFirstCharacters, Below(bytes.size()));
    if (begin == std::string_view::npos) begin = std::min(bytes.find_first_of(kFirstCharacters), bytes.size());
    return {begin, bytes.substr(begin).find_first_not_of("-0123456789.")};
}

Mutator::Range Mutator::AnyQuoted(std::string_view bytes) {
    // An even number of quotes is skipped so that the next one opens a pair. With four quotes, 0
    // or 2 are skipped; after 2, the third is found and the range begins just past it. With no
    // quotes, the range is the whole text.
    const size_t skippedQuotes = Below(std::ranges::count(bytes, '"') / 2) * 2;
    size_t begin = 0;
    for (size_t quote = 0; quote <= skippedQuotes; ++quote) begin = bytes.find('"', begin) + 1;
    return {begin, bytes.substr(begin).find('"')};
}

}  // namespace fc
