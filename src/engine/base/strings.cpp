/*
 * Reads UTF-8 by taking one character at a time off the front of a shrinking view. Decoding,
 * UTF-16 lengths, blank and control checks and escaping rest on that one step, so they agree on
 * what is malformed. The number parsers share a step too, which accepts a text only when it is
 * used up to its end. Trimmed texts, pieces and words are views into the caller's text, which must
 * outlive them.
 */
#include "engine/base/strings.h"

#include <bit>
#include <charconv>

namespace fc {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;
/// The control characters of the second set follow the delete; a terminal may take them as escape sequences too.
constexpr char32_t kFirstAfterControls = 0xA0;
constexpr std::string_view kSpace = " \t\r\n";

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. One such bit marks a
    // continuation byte with no lead, and more than four are no lead at all.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, so a sound character after a
        // truncated one is still read: 0xE2 followed by "A" gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses forms longer than needed: 0xC0 0x80 decodes to 0, but two bytes must reach 0x80. Its
    // bytes are used up by now, so the whole sequence counts as one replacement.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallestOfLength[length] || code > 0x10FFFF || isSurrogate ? kReplacement : code;
}

bool IsControl(char32_t code) { return code < kFirstPrintable || (code >= kDelete && code < kFirstAfterControls); }

// UTF-16 writes a character above U+FFFF as a surrogate pair.
int Utf16Units(char32_t code) { return code > 0xFFFF ? 2 : 1; }

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // "12a" parses as 12 but stops before the end, and a number too large for the type sets
    // `error`; both give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string_view BareNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // therefore fails instead of reading as -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        // The number of continuation bytes. U+20AC has 2: the lead is 0xE0 | 0x2 = 0xE2, and the
        // loop adds 0x82 and 0xAC, six bits each from the top down.
        const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
        encoded += static_cast<char>(kLeads[tail] | code >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return encoded;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) units += Utf16Units(TakeCharacter(text));
    return units;
}

std::string Utf16Prefix(std::string_view text, int units) {
    size_t kept = 0;
    for (std::string_view rest = text; !rest.empty() && units > 0;) {
        units -= Utf16Units(TakeCharacter(rest));
        // A pair that needs two units when one is left takes `units` to -1, so `kept` stays at the
        // end of the character before.
        if (units >= 0) kept = text.size() - rest.size();
    }
    return std::string(text.substr(0, kept));
}

bool IsAscii(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return c & 0x80; });
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    // Without this, a text of spaces alone would pass npos to substr, which throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool IsBlank(std::string_view text) {
    // The white space of Unicode, the spaces and joiners of no width, and the fillers of Hangul and the blank of
    // Braille, which show as nothing too.
    static constexpr std::u32string_view kBlank =
        U"\t\n\v\f\r \u0085\u00A0\u1680\u180E\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
        U"\u200B\u200C\u200D\u2028\u2029\u202F\u205F\u2060\u3000\uFEFF\u115F\u1160\u3164\uFFA0\u2800";
    while (!text.empty()) {
        // A malformed sequence reads as U+FFFD, which is not in the list, so it counts as visible.
        // An empty text is blank.
        if (kBlank.find(TakeCharacter(text)) == std::u32string_view::npos) return false;
    }
    return true;
}

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever, so it changes nothing. The search resumes behind
    // each match and never looks at what was put in: "aa" to "a" turns "aaaa" into "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    // What follows the last separator is a piece even when empty, so "a," gives two and an empty
    // text gives one.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        // Trim has put a visible character in front, so each word has at least one byte and the
        // loop moves on. The last word finds no space, and substr with npos takes the rest.
        words.push_back(text.substr(0, text.find_first_of(kSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(BareNumber(text)); }

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = ParseWhole<float>(BareNumber(text));
    // std::from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

int NumberIn(std::string name) {
    // Digits are joined wherever they stand, so "a1b2" gives 12, and a minus is lost. A number too
    // large for an int gives 0.
    std::erase_if(name, [](char letter) { return letter < '0' || letter > '9'; });
    return ParseInt(name).value_or(0);
}

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"white", colors::kWhite},   {"black", colors::kBlack}, {"grey", colors::kGrey},     {"red", colors::kRed},
        {"green", colors::kGreen},   {"blue", colors::kBlue},   {"yellow", colors::kYellow}, {"orange", {1, 0.65f, 0}},
        {"purple", {0.5f, 0, 0.5f}}, {"cyan", {0, 1, 1}},       {"clear", colors::kClear},
    };
    for (const auto& [name, color] : kNamed) {
        if (name == text) return color;
    }
    if (!text.starts_with('#')) return std::nullopt;

    std::string digits(text.substr(1));
    // Short digits are doubled: "f80" becomes "ff8800", and the next line adds full opacity to
    // make "ff8800ff".
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    const auto bits = ParseWhole<uint32_t>(digits, 16);
    // The length needs its own check, since "#12345" is a good hexadecimal number but no colour.
    if (digits.size() != 8 || !bits) return std::nullopt;
    return Color::Bytes(*bits >> 24, *bits >> 16 & 0xFF, *bits >> 8 & 0xFF, *bits & 0xFF);
}

std::string_view WithoutErrorCode(std::string_view message) {
    // npos stands both for a message with no opening bracket and for one whose bracket is never
    // closed; either is returned whole.
    const size_t start = message.starts_with('[') ? message.find("] ") : std::string_view::npos;
    return start == std::string_view::npos ? message : message.substr(start + 2);
}

std::string Escaped(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string shown;
    while (!text.empty()) {
        std::string_view rest = text;
        const char32_t code = TakeCharacter(rest);
        const std::string_view taken = text.substr(0, text.size() - rest.size());
        // A U+FFFD that the text really holds gives the same code as a broken sequence, so the
        // bytes tell them apart.
        if ((code == kReplacement && taken != kReplacementBytes) || IsControl(code)) {
            // A broken sequence is shown a byte at a time, since the bytes after its first may start a character.
            const auto byte = static_cast<unsigned char>(text.front());
            // One byte goes at a time for control characters too. U+0085 is 0xC2 0x85: after
            // "\xC2" the second byte stands alone, reads as malformed and is shown as "\x85".
            shown += {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
            text.remove_prefix(1);
        } else {
            shown += taken;
            text = rest;
        }
    }
    return shown;
}

// Malformed bytes do not count here, although `Escaped` rewrites them, because they read as
// U+FFFD.
bool HasControlCharacter(std::string_view text) {
    while (!text.empty()) {
        if (IsControl(TakeCharacter(text))) return true;
    }
    return false;
}

}  // namespace fc
