/*
 * Replaces backslash escapes by the characters they stand for, encoded as UTF-8. Unescape copies
 * the text up to a backslash and leaves the rest to TakeEscape, which picks a reader by the next
 * sign. They share one view by reference, so the loop resumes right behind the escape. A single
 * bad escape gives up the whole result.
 */
#include "framework_package/localization/unescape.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "engine/base/strings.h"

namespace fc::package {
namespace {

constexpr int kOctal = 8;
constexpr int kHexadecimal = 16;
// Paired with kMeanings by position: 'e' at index 2 yields the escape character at index 2. Change
// both together.
constexpr std::string_view kLetters = "abefnrtv";
constexpr std::string_view kMeanings = "\a\b\x1b\f\n\r\t\v";

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesOfAKind = 0x400;
constexpr char32_t kFirstPairedCharacter = 0x10000;

// Each of these moves `rest` past what it has read.

std::optional<char32_t> TakeNumber(std::string_view& rest, int base, size_t fewestDigits, size_t mostDigits) {
    unsigned value = 0;
    const std::string_view digits = rest.substr(0, mostDigits);
    // Stops at the first sign that is no digit of the base and accepts no "0x". "101" in base 8
    // gives 65, the letter A.
    const size_t count = std::from_chars(digits.data(), digits.data() + digits.size(), value, base).ptr - digits.data();
    rest.remove_prefix(count);
    return count >= fewestDigits ? std::optional<char32_t>(value) : std::nullopt;
}

/// A character beyond 16 bits is written as two escapes; half of such a pair is no character.
std::optional<char32_t> TakeUtf16(std::string_view& rest) {
    const auto first = TakeNumber(rest, kHexadecimal, 4, 4);
    // The subtraction is unsigned, so values below the surrogates wrap to huge ones and a single
    // comparison checks both ends of the range.
    if (!first || *first - kHighSurrogates >= 2 * kSurrogatesOfAKind) return first;
    if (*first >= kLowSurrogates || !rest.starts_with("\\u")) return std::nullopt;
    rest.remove_prefix(2);
    // An unreadable second half counts as 0, which wraps as well and is refused below.
    const char32_t low = TakeNumber(rest, kHexadecimal, 4, 4).value_or(0) - kLowSurrogates;
    if (low >= kSurrogatesOfAKind) return std::nullopt;
    return kFirstPairedCharacter + (*first - kHighSurrogates) * kSurrogatesOfAKind + low;
}

std::optional<char32_t> TakeControl(std::string_view& rest) {
    if (rest.empty()) return std::nullopt;
    // For \cJ, 0x4A - 0x40 gives 10, a line feed. Signs below '@' wrap and are refused.
    const char32_t code = std::toupper(static_cast<unsigned char>(rest.front())) - '@';
    rest.remove_prefix(1);
    return code < ' ' ? std::optional(code) : std::nullopt;
}

/// What follows a backslash.
std::optional<char32_t> TakeEscape(std::string_view& rest) {
    if (rest.empty()) return std::nullopt;
    const unsigned char sign = rest.front();
    // The digit stays in the view because it belongs to the number. Three digits can exceed a
    // byte, so \777, which is 511, is cut to 255.
    if (sign >= '0' && sign <= '7') return *TakeNumber(rest, kOctal, 1, 3) & 0xFF;
    rest.remove_prefix(1);
    if (sign == 'x') return TakeNumber(rest, kHexadecimal, 2, 2);
    if (sign == 'u') return TakeUtf16(rest);
    if (sign == 'c') return TakeControl(rest);
    if (const size_t letter = kLetters.find(sign); letter != std::string_view::npos) return kMeanings[letter];
    // Letters without a meaning, the digits 8 and 9 and the underscore are refused.
    const bool standsForItself = sign != '_' && (std::ispunct(sign) || std::isspace(sign));
    return standsForItself ? std::optional<char32_t>(sign) : std::nullopt;
}

}  // namespace

std::optional<std::string> Unescape(std::string_view text) {
    std::string result;
    for (size_t backslash; (backslash = text.find('\\')) != std::string_view::npos;) {
        result += text.substr(0, backslash);
        text.remove_prefix(backslash + 1);
        const std::optional<char32_t> character = TakeEscape(text);
        if (!character) return std::nullopt;
        // The number is a character and not a byte: \xe9 adds the two bytes of U+00E9.
        result += EncodeUtf8({&*character, 1});
    }
    return result.append(text);
}

}  // namespace fc::package
